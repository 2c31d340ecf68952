// Components with which content fires a reaction of its own.
#pragma once

#include "engine/core/component.h"

/// Fires as its object is shown or hidden.
class OnEnableDisableReaction : public Component {
 public:
  static void Describe(ClassInfo<OnEnableDisableReaction>& info);
  void OnEnable() override { FireIf(invokeOnEnable); }
  void OnDisable() override { FireIf(invokeOnDisable); }

  void SetIsActive(bool active) { isActive = active; }

 private:
  void FireIf(bool wanted) const;

  std::string reactionID;
  bool isActive = true, invokeOnEnable = true, invokeOnDisable = false;
};

/// Two separate gates, each of which waits for two signals in any order: one fires a reaction, the other blocks input.
class TwoBoolsReaction : public Component {
 public:
  static void Describe(ClassInfo<TwoBoolsReaction>& info);

  // Either signal counts, whatever its argument.
  void SetFirstBool(bool /*ignored*/) { Signal(one); }
  void SetSecondBool(bool /*ignored*/) { Signal(two); }
  /// The first starts a long scene; once both have come, input is blocked for what is left of it.
  void SetFirstBlock();
  void SetSecondBlock();

 private:
  static constexpr float kSceneSeconds = 5.05f;

  void Signal(bool& flag);
  Routine CountDown();

  std::string reactionID;
  bool one = false, two = false, three = false, four = false;
  float tempTime = kSceneSeconds;
};
