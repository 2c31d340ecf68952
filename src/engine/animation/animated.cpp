#include "engine/animation/animated.h"

#include "engine/core/component.h"

namespace {

struct Entry {
  Ref<Component> component;
  Animated* animated;
};
Static<std::vector<Entry>> entries;

}  // namespace

void Animated::Wake(Component& self) {
  if (!std::exchange(awake, true)) entries.push_back({&self, this});
}

void Animated::AdvanceAll() {
  // By index, as the list grows. An entry stays marked to the end, so that none is advanced twice.
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry entry = entries[i];
    if (!entry.component || !entry.component->IsLive()) continue;
    Faults::Guard(entry.component.Pointer(), [&] { entry.animated->Advance(Clock::Delta()); });
  }
  std::erase_if(entries, [](const Entry& entry) {
    if (!entry.component) return true;
    entry.animated->awake = entry.component->IsLive() && entry.animated->IsMoving();
    return !entry.animated->awake;
  });
}
