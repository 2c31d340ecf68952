/*
 * Keeps one generator for each class name, seeded from a shared seed mixed with that name. The
 * shared seed comes from the system until `FixSeed` replaces it; from then on `Rewind` starts
 * every existing stream again from its first number.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/static.h"

namespace {

uint64_t SystemBits() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

struct Streams {
  uint64_t seed = SystemBits();
  bool fixed = false;
  std::map<std::string, Random> byClass;

  // FNV-1a, as std::hash may differ between builds and walkthroughs rely on their deals.
  uint64_t SeedFor(const std::string& className) const {
    uint64_t hash = 0xcbf29ce484222325 ^ seed;
    for (const unsigned char letter : className) hash = (hash ^ letter) * 0x100000001b3;
    return hash;
  }
};
Static<Streams> streams;

}  // namespace

Random& Random::For(const std::string& className) {
  return streams.byClass.try_emplace(className, streams.SeedFor(className)).first->second;
}

void Random::FixSeed(uint64_t seed) {
  streams.seed = seed;
  streams.fixed = true;
  Rewind();
}

void Random::Rewind() {
  if (!streams.fixed) return;
  // Assigned in place, so references that `For` handed out stay valid.
  for (auto& [className, stream] : streams.byClass) stream = Random(streams.SeedFor(className));
}

std::string Random::NewGuid() {
  const uint64_t high = SystemBits(), low = SystemBits();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened to 64 bits, as the span can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  return static_cast<int>(low + static_cast<int64_t>(engine() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::Range(float low, float high) {
  // A float holds every whole number up to 2^24 exactly; the extra step lets the factor reach 1.
  constexpr uint64_t kSteps = uint64_t{1} << 24;
  return low + (high - low) * (static_cast<float>(engine() % (kSteps + 1)) / kSteps);
}
