// The live components of one class, for a pass that must not search the whole scene.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/static.h"

/// A member of class `T`. Entries are listed in the order in which their owners were made.
template <class T>
class LiveEntry {
 public:
  using List = std::map<uint64_t, Ref<T>>;

  static const List& All() { return list; }
  void Join(T* owner) const { list[serial] = owner; }
  void Leave() const { list.erase(serial); }

 private:
  static inline Static<List> list;
  static inline uint64_t made = 0;
  uint64_t serial = ++made;
};
