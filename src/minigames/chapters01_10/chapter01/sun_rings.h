// Level 1.1: rings that turn until their buttons stop them, and must come to rest in line; and the blowgun.
#pragma once

#include "minigames/framework/mechanics/held.h"

class RingButton1_1 : public Component {
 public:
  static void Describe(ClassInfo<RingButton1_1>& info);

  void Click();
  /// Its ring turns.
  bool isActive() const { return toggle; }

 private:
  Ref<SceneObject> on, off;
  bool toggle = true;
};

/// Angles are compared as they read, so 355 and 5 are far apart: draw the rings upright at 180.
class RingMinigame_1_1 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RingMinigame_1_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void MoveRings() const;
  void Switch(Ref<RingButton1_1> button);
  // The rumble: started when all rings turn, or any does, and stopped when none does.
  void CheckSoundEnable() const;
  void CheckIfAnyEnabled() const;
  void CheckSoundDisable() const;
  size_t TurningCount() const;
  void CheckFinish();
  void Finish();

  /// Button k drives ring k.
  std::vector<Ref<RingButton1_1>> ringButtons;
  std::vector<Ref<SceneObject>> rings;
  /// Degrees a frame; every other ring turns against it.
  Vec3 rotateSpeed{0, 0, 0.6f};

  Held<RingButton1_1> tempRing;
  bool finished = false;
};

class BlowgunController : public Component {
 public:
  static void Describe(ClassInfo<BlowgunController>& info);

  void Fire();
};
