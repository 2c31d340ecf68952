// Component: one behaviour of a scene object. This header brings all that an ordinary game class needs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/static.h"

template <class T>
class ClassInfo;
class Collider;
class CopyMap;

class Component : public Entity {
 public:
  static void Describe(ClassInfo<Component>& info);

  /// Once content has filled the fields of the whole template. Throw a `ContentError` to refuse them.
  virtual void Validate() {}
  /// In place of `Validate` for a copy of a component, once the references in the copied tree lead to the copies.
  virtual void ValidateCopy(const Component& /*original*/, const CopyMap& /*copies*/) { Validate(); }
  /// At the object's first activation, even while this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first frame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  bool IsEnabled() const { return switchedOn; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
  bool IsLive() const { return live; }
  /// Takes this component off its object at the end of the frame.
  void Remove();
  std::string Whereabouts() const override;

  /// Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }

  /// Runs the routine's first step now. It ends for good when this object is hidden or destroyed.
  RoutineHandle Run(Routine routine) { return Run({}, std::move(routine)); }
  RoutineHandle Run(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// `CallAfter("EnableInputs", 2, &InputManager::EnableInputs)`, or with a lambda. Goes on while hidden.
  template <class Call>
  void CallAfter(std::string_view name, double seconds, Call call) {
    AddCall(name, seconds, -1, Bound(call));
  }
  template <class Call>
  void CallEvery(std::string_view name, double firstAfter, double interval, Call call) {
    AddCall(name, firstAfter, interval > 0 ? interval : 0, Bound(call));
  }
  void CancelCall(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  /// The random stream of this component's class.
  Random& Rng() const { return Random::For(ClassName()); }

  /// The object that carries it; set right after construction.
  SceneObject* object = nullptr;

 private:
  friend class RoutineTask;
  friend class Scene;
  friend class SceneObject;
  template <class T>
  friend std::unique_ptr<Component> MakeComponent();

  enum Tick { kFrameTick, kLateFrameTick, kPhysicsTick, kTickCount };

  template <class Call>
  std::function<void()> Bound(Call call) {
    return call;
  }
  template <class Self, class Result>
  std::function<void()> Bound(Result (Self::*method)()) {
    return [self = static_cast<Self*>(this), method] { (self->*method)(); };
  }
  void AddCall(std::string_view name, double delay, double interval, std::function<void()> call);

  void Create();
  /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
  void Refresh();

  bool switchedOn = true, wasCreated = false, live = false, wasStarted = false, toldOfEnd = false;
  bool wantsTick[kTickCount] = {};
  size_t tickPlace[kTickCount] = {};
  std::vector<RoutineTask*> hostedRoutines;
};

/// Notes which per-step callbacks the class overrides, so that the others cost nothing.
template <class T>
std::unique_ptr<Component> MakeComponent() {
  using Inherited = void (Component::*)();
  std::unique_ptr<Component> component = std::make_unique<T>();
  component->wantsTick[Component::kFrameTick] = !requires {
    requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
  };
  component->wantsTick[Component::kLateFrameTick] = !requires {
    requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
  };
  component->wantsTick[Component::kPhysicsTick] = !requires {
    requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
  };
  return component;
}
