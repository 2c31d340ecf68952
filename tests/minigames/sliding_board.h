// A board of blocks that slide a cell at a time, read from a close-up as the cells that each block covers, and a search
// for the fewest single-cell moves that bring the main block onto the target.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "engine/core/scene_object.h"

struct SlidingBoard {
  using Cell = std::pair<int, int>;
  std::set<Cell> cells;
  /// The main block first; each block as the offsets of its cells from its first, and where that first lies.
  std::vector<std::vector<Cell>> shapes;
  std::vector<Cell> start;
  /// The first cell of the board, from which the others are counted.
  Cell target{0, 0};

  /// The board's cells, the target first, and its blocks, each with `mainPiece` and its `triggerPoints` over the cells
  /// that it covers; a cell is a step of `pitch`.
  template <class CellPart, class Block>
  void Read(const std::vector<Ref<CellPart>>& boardCells, std::vector<Ref<Block>> blocks, float pitch) {
    const Vec3 origin = boardCells.front()->object->Position();
    const auto cellAt = [&](Vec3 position) {
      return Cell{static_cast<int>(std::lround((position.x - origin.x) / pitch)),
                  static_cast<int>(std::lround((position.y - origin.y) / pitch))};
    };
    for (const auto cell : boardCells) cells.insert(cellAt(cell->object->Position()));
    std::ranges::stable_partition(blocks, [](auto block) { return block->mainPiece; });
    EXPECT_TRUE(blocks.front()->mainPiece);
    EXPECT_TRUE(blocks.size() < 2 || !blocks[1]->mainPiece);
    for (const auto block : blocks) {
      std::vector<Cell> shape;
      for (const auto point : block->triggerPoints) {
        const Cell cell = cellAt(point->Position());
        EXPECT_TRUE(cells.contains(cell)) << block->object->name;
        shape.push_back(cell);
      }
      std::ranges::sort(shape);
      const Cell first = shape.front();
      start.push_back(first);
      for (auto& cell : shape) cell = {cell.first - first.first, cell.second - first.second};
      shapes.push_back(shape);
    }
  }

  /// None when the main block cannot get there.
  std::optional<int> Solve() const {
    // Each place fits in a byte of the key, for a board of less than 16 cells each way and at most eight blocks.
    if (start.size() > 8) {
      ADD_FAILURE() << "the search keeps at most eight blocks";
      return std::nullopt;
    }
    const auto covered = [&](size_t block, Cell at, Cell cell) {
      return std::ranges::any_of(shapes[block], [&](Cell offset) {
        return Cell{at.first + offset.first, at.second + offset.second} == cell;
      });
    };
    // Blocks of one shape are alike, so a state lists their places sorted.
    std::map<std::vector<Cell>, std::vector<size_t>> alike;
    for (size_t i = 1; i < shapes.size(); ++i) alike[shapes[i]].push_back(i);
    const auto canonical = [&](const std::vector<Cell>& state) {
      const auto pack = [](uint64_t key, Cell cell) {
        return key << 8 | uint64_t((cell.first & 15) << 4 | (cell.second & 15));
      };
      uint64_t key = pack(0, state[0]);
      for (const auto& [shape, blocks] : alike) {
        std::vector<Cell> places;
        for (const size_t block : blocks) places.push_back(state[block]);
        std::ranges::sort(places);
        for (const Cell place : places) key = pack(key, place);
      }
      return key;
    };
    std::unordered_set<uint64_t> seen = {canonical(start)};
    std::deque<std::pair<std::vector<Cell>, int>> open = {{start, 0}};
    while (!open.empty()) {
      const auto [state, moves] = open.front();
      open.pop_front();
      if (covered(0, state[0], target)) return moves;
      // Which block covers each cell, by its place mod 16.
      std::array<int, 256> owner;
      owner.fill(-1);
      const auto at = [](Cell cell) { return (cell.first & 15) << 4 | (cell.second & 15); };
      for (size_t block = 0; block < state.size(); ++block) {
        for (const Cell offset : shapes[block])
          owner[at({state[block].first + offset.first, state[block].second + offset.second})] = int(block);
      }
      for (size_t block = 0; block < state.size(); ++block) {
        for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const Cell to = {state[block].first + step.first, state[block].second + step.second};
          const bool fits = std::ranges::all_of(shapes[block], [&](Cell offset) {
            const Cell cell = {to.first + offset.first, to.second + offset.second};
            const int there = owner[at(cell)];
            return cells.contains(cell) && (there < 0 || there == int(block));
          });
          if (!fits) continue;
          auto next = state;
          next[block] = to;
          if (seen.insert(canonical(next)).second) open.push_back({next, moves + 1});
        }
      }
    }
    return std::nullopt;
  }
};
