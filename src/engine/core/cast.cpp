/*
 * Fills and grows the hash table of class offsets that `Cast` consults, one table per thread, so
 * it needs no lock.
 */
#include "engine/core/cast.h"

#include <bit>

namespace cast_detail {

thread_local Offsets offsets;

void Offsets::Insert(const std::type_info* type, const std::type_info* wanted, std::ptrdiff_t offset) {
  // At most half full, so a probe always reaches an empty slot and ends.
  if (2 * (used + 1) > slots.size()) {
    std::vector<Slot> old(slots.empty() ? 256 : 2 * slots.size());
    std::swap(old, slots);
    // 256 slots give a shift of 56, which leaves `Start` 8 bits: 0 to 255.
    shift = 64 - std::countr_zero(slots.size());
    used = 0;
    for (const Slot& known : old) {
      if (known.type) Insert(known.type, known.wanted, known.offset);
    }
  }
  size_t slot = Start(type, wanted);
  while (slots[slot].type) slot = (slot + 1) & (slots.size() - 1);
  slots[slot] = {type, wanted, offset};
  ++used;
}

}  // namespace cast_detail
