// Relays that pass a name on to whatever content has bound to them.
#pragma once

#include "engine/assets/actions.h"
#include "engine/core/component.h"

// Hands the name unchanged to the actions bound to multiEvent. It neither looks the object up nor
// checks that one exists.
class MultiEventController : public Component {
 public:
  static void Describe(ClassInfo<MultiEventController>& info);
  void OnCreate() override { instance = this; }

  void InvokeMultiEvent(const std::string& objName) { multiEvent.Raise(objName); }

  static inline Instance<MultiEventController> instance;

 private:
  TextActions multiEvent;
};

// Toggles nothing by itself and keeps no on or off state: what happens to the named object is up
// to the actions bound to toggleEvent.
class ToogleGameObjectsController : public Component {
 public:
  static void Describe(ClassInfo<ToogleGameObjectsController>& info);
  void OnCreate() override { instance = this; }

  void ToggleGameObject(const std::string& objName) { toggleEvent.Raise(objName); }

  static inline Instance<ToogleGameObjectsController> instance;

 private:
  TextActions toggleEvent;
};

// Has its own action list, so an animator's name raised here does not reach the bindings of the
// other two relays.
class AnimationsController : public Component {
 public:
  static void Describe(ClassInfo<AnimationsController>& info);
  void OnCreate() override { instance = this; }

  void InvokeAnimation(const std::string& animator) { animationsEvent.Raise(animator); }

  static inline Instance<AnimationsController> instance;

 private:
  TextActions animationsEvent;
};
