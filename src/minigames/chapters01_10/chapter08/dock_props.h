// Small things of the airship dock: the sun gun's shot (8.1), the spyglass's round view (8.2) and the dock clock.
#pragma once

#include "engine/core/component.h"

/// Lets an animation say when the gun goes off.
class ShootEvent8_1 : public Component {
 public:
  static void Describe(ClassInfo<ShootEvent8_1>& info);
  void Fire();
};

/// Announces each showing and each hiding of its object, by the same reaction.
class MaskEnable8_2 : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the player's own time of day.
class Clock_8 : public Component {
 public:
  static void Describe(ClassInfo<Clock_8>& info);
  void OnStart() override;
  void TimerTick();

 private:
  Ref<SceneObject> hourPivot, minutesPivot;
  /// The hands' angles at twelve o'clock.
  float initialOffsetHours = 0, initialOffsetMinutes = 0;
  /// Shows `hour` and `minute` instead.
  bool useTestTime = false;
  int hour = 0, minute = 0;
};
