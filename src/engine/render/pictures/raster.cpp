#include "engine/render/pictures/raster.h"

#include <algorithm>

#include "engine/render/pictures/bitmap.h"

namespace {

constexpr int kTileSide = 32;
// Below this many pixels, more patches cost more than they save.
constexpr int kMinTiledArea = 160 * 160;

enum class Fill { Empty, Blended, Opaque };

// Pixels from `left` and `top` up to, not including, `right` and `bottom`.
struct Block {
  int left, top, right, bottom;
  Fill fill;
};

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

bool Bleeds(const Bitmap& bitmap) {
  const auto mostlyPainted = [&](int x, int y, int stepX, int stepY, int length) {
    int painted = 0;
    for (int i = 0; i < length; ++i) painted += Alpha(bitmap.Row(y + i * stepY)[x + i * stepX]) > 0;
    return painted * 2 > length;
  };
  return mostlyPainted(0, 0, 1, 0, bitmap.width) || mostlyPainted(0, bitmap.height - 1, 1, 0, bitmap.width) ||
         mostlyPainted(0, 0, 0, 1, bitmap.height) || mostlyPainted(bitmap.width - 1, 0, 0, 1, bitmap.height);
}

// Looks one pixel beyond the tile, as filtering does.
Fill FillOf(const Bitmap& bitmap, const Block& tile, bool bleeds) {
  uint32_t any = 0;
  uint32_t all = ~0u;
  for (int y = std::max(tile.top - 1, 0); y < std::min(tile.bottom + 1, bitmap.height); ++y) {
    for (int x = std::max(tile.left - 1, 0); x < std::min(tile.right + 1, bitmap.width); ++x) {
      any |= bitmap.Row(y)[x];
      all &= bitmap.Row(y)[x];
    }
  }
  if (any == 0) return Fill::Empty;
  const bool atEdge = tile.left == 0 || tile.top == 0 || tile.right == bitmap.width || tile.bottom == bitmap.height;
  return Alpha(all) == 0xff && (bleeds || !atEdge) ? Fill::Opaque : Fill::Blended;
}

std::vector<Block> RunsOfRow(const Bitmap& bitmap, int top, bool bleeds) {
  std::vector<Block> runs;
  for (int left = 0; left < bitmap.width; left += kTileSide) {
    Block tile{left, top, std::min(left + kTileSide, bitmap.width), std::min(top + kTileSide, bitmap.height), {}};
    tile.fill = FillOf(bitmap, tile, bleeds);
    if (!runs.empty() && runs.back().fill == tile.fill) {
      runs.back().right = tile.right;
    } else {
      runs.push_back(tile);
    }
  }
  return runs;
}

Coverage CoverageOf(const Bitmap& bitmap, bool bleeds) {
  if (bitmap.width * bitmap.height < kMinTiledArea) return {.opaque = {}, .blended = {Patch{}}};
  std::vector<Block> blocks;
  for (int top = 0; top < bitmap.height; top += kTileSide) {
    for (const Block& run : RunsOfRow(bitmap, top, bleeds)) {
      const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.bottom == top && block.left == run.left && block.right == run.right && block.fill == run.fill;
      });
      if (above != blocks.end()) {
        above->bottom = run.bottom;
      } else if (run.fill != Fill::Empty) {
        blocks.push_back(run);
      }
    }
  }
  const Vec2 size(bitmap.width, bitmap.height);
  Coverage coverage;
  for (const Block& block : blocks) {
    (block.fill == Fill::Opaque ? coverage.opaque : coverage.blended)
        .push_back({Vec2(block.left, bitmap.height - block.bottom) / size,
                    Vec2(block.right, bitmap.height - block.top) / size});
  }
  return coverage;
}

std::vector<uint8_t> RimmedRgba(const Bitmap& bitmap) {
  const size_t stride = static_cast<size_t>(bitmap.width + 2 * Raster::kRim) * 4;
  std::vector<uint8_t> rgba(stride * (bitmap.height + 2 * Raster::kRim));
  for (int y = 0; y < bitmap.height; ++y) {
    const uint32_t* from = bitmap.Row(bitmap.height - 1 - y);
    uint8_t* to = &rgba[(y + Raster::kRim) * stride + size_t{Raster::kRim} * 4];
    for (int x = 0; x < bitmap.width; ++x) {
      for (const int shift : {16, 8, 0, 24}) *to++ = static_cast<uint8_t>(from[x] >> shift);
    }
  }
  return rgba;
}

}  // namespace

Raster::Raster(const Bitmap& bitmap)
    : width(bitmap.width),
      height(bitmap.height),
      bleeds(Bleeds(bitmap)),
      coverage(CoverageOf(bitmap, bleeds)),
      rgba(RimmedRgba(bitmap)) {}
