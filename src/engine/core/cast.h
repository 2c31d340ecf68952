// Cast: a `dynamic_cast` that remembers its answer for each class it has been asked of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cast_detail {

/// Where each wanted class lies within the whole objects of others, found out once for each pair.
class Offsets {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  /// False for a pair that it has not been told of yet.
  bool Find(const std::type_info* type, const std::type_info* wanted, std::ptrdiff_t& offset) const {
    if (slots.empty()) return false;
    for (size_t slot = Start(type, wanted);; slot = (slot + 1) & (slots.size() - 1)) {
      if (slots[slot].type == type && slots[slot].wanted == wanted) {
        offset = slots[slot].offset;
        return true;
      }
      if (!slots[slot].type) return false;
    }
  }
  void Insert(const std::type_info* type, const std::type_info* wanted, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    const std::type_info* wanted = nullptr;
    std::ptrdiff_t offset = 0;
  };

  size_t Start(const std::type_info* type, const std::type_info* wanted) const {
    const uintptr_t mixed =
        reinterpret_cast<uintptr_t>(type) + reinterpret_cast<uintptr_t>(wanted) * 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>((mixed * 0x9E3779B97F4A7C15ull) >> shift);
  }

  std::vector<Slot> slots;
  size_t used = 0;
  /// Keeps the top bits of the mixed addresses, as many as the table's size needs.
  int shift = 64;
};

/// Each thread has its own.
extern thread_local Offsets offsets;

}  // namespace cast_detail

/// The same as `dynamic_cast<T*>(from)`, for classes that hold `From` once and have no virtual bases. Comparing classes
/// by name makes a cast that fails slow, and the engine casts every component of an object to find the one it wants.
template <class T, class From>
T* Cast(From* from) {
  static_assert(std::is_polymorphic_v<From>);
  if constexpr (std::is_base_of_v<std::remove_const_t<T>, std::remove_const_t<From>>) {
    return from;
  } else {
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Whole = std::conditional_t<std::is_const_v<From>, const void, void>;
    if (!from) return nullptr;
    Byte* whole = static_cast<Byte*>(dynamic_cast<Whole*>(from));
    const std::type_info* type = &typeid(*from);
    std::ptrdiff_t offset = 0;
    if (!cast_detail::offsets.Find(type, &typeid(T), offset)) {
      T* cast = dynamic_cast<T*>(from);
      offset = cast ? reinterpret_cast<const char*>(cast) - whole : cast_detail::Offsets::kNone;
      cast_detail::offsets.Insert(type, &typeid(T), offset);
    }
    return offset == cast_detail::Offsets::kNone ? nullptr : reinterpret_cast<T*>(whole + offset);
  }
}
