#include "engine/core/cast.h"

#include <bit>

namespace cast_detail {

void Offsets::Insert(const std::type_info* type, std::ptrdiff_t offset) {
  if (2 * (used + 1) > slots.size()) {
    std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> old(slots.empty() ? 32 : 2 * slots.size());
    std::swap(old, slots);
    shift = 64 - std::countr_zero(slots.size());
    used = 0;
    for (const auto& [known, at] : old) {
      if (known) Insert(known, at);
    }
  }
  size_t slot = Start(type);
  while (slots[slot].first) slot = (slot + 1) & (slots.size() - 1);
  slots[slot] = {type, offset};
  ++used;
}

}  // namespace cast_detail
