// The two dial locks: quick clock hands with six marks, and slow knobs with ten, which grind as they turn.
#pragma once

#include "minigames/framework/keypads/dial_keypad.h"

class KazaljkeKeypadRotate_3_3 final : public DialHand {
 public:
  KazaljkeKeypadRotate_3_3();

  void MouseDown(Vec3 position) override;
  void Holding(Vec3 position) override;
  void MouseUp(bool isClick) override;

 private:
  DialKeypad& Keypad() const override;
  void Move(const char* name, Routine move);
  void Landed() override { Keypad().UnblockAnimation(moveName); }

  /// The busy part of the last move.
  const char* moveName = "";
};

class KazaljkeKeypad_3_3 final : public DialKeypad {
 public:
  void OnCreate() override { instance = this; }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& /*miniGameId*/) override { Finish({}); }

  static inline Instance<KazaljkeKeypad_3_3> instance;

 private:
  void Solved(Ref<MinigameObject> minigame) override { Finish(minigame); }
  void Finish(Ref<MinigameObject> minigame);

  bool finished = false;
};

/// Its second child is hidden while it is held. The level starts the looping sound; the knob only sets its volume.
class RoundButton2_5 final : public DialHand {
 public:
  static void Describe(ClassInfo<RoundButton2_5>& info);
  RoundButton2_5();
  void OnStart() override;
  void OnDisable() override;

  void MouseDown(Vec3 position) override;
  void Holding(Vec3 position) override;
  void MouseUp(bool isClick) override;

 private:
  DialKeypad& Keypad() const override;
  void Settling(float t) override;
  void Landed() override;
  void Grind(Vec3 position);

  /// From the finger's speed to the volume.
  float speedConst = 0.0001f;
  /// The squared length of the finger's last screen position.
  float previousMag = 0;
  /// The volume that its last speed asked for.
  float previousTarget = 0;
};

class BoxMiniGameController2_5 final : public DialKeypad {
 public:
  void OnCreate() override { instance = this; }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  static inline Instance<BoxMiniGameController2_5> instance;

 private:
  void Solved(Ref<MinigameObject> minigame) override;
};
