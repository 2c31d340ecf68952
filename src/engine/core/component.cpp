/*
 * Takes a component through creation, enabling and disabling, and hands its routines and delayed
 * calls to `RoutineTask` and `DelayedCalls`. `Refresh` compares what the flags ask for with `live`
 * and acts only on a difference, so calling it again does no harm. `Create` must come first, since
 * nothing goes live until `wasCreated` is set.
 */
#include "engine/core/component.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

REGISTER_CLASS(Component, Entity);

void Component::Describe(ClassInfo<Component>& info) {
  info.Field("enabled", &Component::switchedOn).Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  switchedOn = enabled;
  Refresh();
}

void Component::Remove() { Scene::Doom(this, 0); }

std::string Component::Whereabouts() const { return ClassName() + " on " + (object ? object->Path() : "no object"); }

RoutineHandle Component::Run(std::string_view name, Routine routine) {
  return RoutineTask::Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  // Walks a copy, because stopping a task takes it out of `hostedRoutines`.
  for (RoutineTask* task : std::vector(hostedRoutines)) {
    if (task->Name() == name) task->Stop();
  }
}

void Component::StopAllRoutines() {
  while (!hostedRoutines.empty()) hostedRoutines.back()->Stop();
}

void Component::AddCall(std::string_view name, double delay, double interval, std::function<void()> call) {
  // `CallAfter` passes -1, which becomes no interval at all; 0 is a real interval and still
  // repeats.
  DelayedCalls::Add(*this, name, delay, interval < 0 ? std::nullopt : std::optional(interval), std::move(call));
}

void Component::CancelCall(std::string_view name) { DelayedCalls::Cancel(*this, name); }

void Component::CancelAllCalls() { DelayedCalls::Cancel(*this, std::nullopt); }

bool Component::IsCallPending(std::string_view name) const { return DelayedCalls::IsPending(*this, name); }

void Component::Create() {
  if (wasCreated || !object->IsActive() || !Exists()) return;
  // Set before the callback, so that a nested `Create` can't run `OnCreate` twice.
  wasCreated = true;
  Faults::Guard(this, [this] { OnCreate(); });
}

void Component::Refresh() {
  const bool wanted = switchedOn && wasCreated && !toldOfEnd && object->IsActive();
  if (wanted == live) return;
  // Changed before the callback, so `SetEnabled(false)` inside `OnEnable` sees a live component
  // and runs `OnDisable` at once, nested.
  live = wanted;
  if (live) {
    Scene::Enlist(*this);
    Faults::Guard(this, [this] { OnEnable(); });
  } else {
    Scene::Delist(*this);
    Faults::Guard(this, [this] { OnDisable(); });
  }
}
