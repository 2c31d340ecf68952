// Random numbers: one stream for each class, so that a new draw in one never reshuffles another's puzzle.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>

class Random {
 public:
  explicit Random(uint64_t seed) : engine(seed) {}

  /// A component reaches its own class's stream by `Rng()`.
  static Random& For(const std::string& className);
  /// Only tests fix the seed; they also have the streams start again at `Rewind`.
  static void FixSeed(uint64_t seed);
  /// Marks a level load. Does nothing unless the seed is fixed.
  static void Rewind();
  /// A GUID from the system's own source, whatever the seed.
  static std::string NewGuid();

  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);
  /// From `low` to `high`, both included.
  float Range(float low, float high);

  template <class List>
  auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::mt19937_64 engine;
};
