// Level 21.1: a picture cut into upright strips. A tap moves a strip up to the next of seven heights, and from the
// top back to the bottom; the picture is whole when each strip stands at its own height.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class StripController_21_1;

class SingleStrip_21_1 final : public Component {
 public:
  static void Describe(ClassInfo<SingleStrip_21_1>& info);
  void OnStart() override;

  /// Steps on to the next height and glides there, cutting short a glide that is running.
  void MovePlace(const std::vector<float>& yPositions);
  bool IsFinished() const { return currentIndex == finishIndex; }

  int finishIndex = 0;
  int currentIndex = 0;
  float moveTime = 0.1f;
  Ref<StripController_21_1> stripController;

 private:
  Routine MovePlace(Vec3 targetPosition, float time);

  Ref<Collider> myCollider;
  RoutineHandle tempCor;
};

class StripController_21_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<StripController_21_1>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool GameCompleted() const;
  void Finish();

 private:
  std::vector<Ref<SingleStrip_21_1>> strips;
  /// The seven heights in the world, from the bottom one.
  std::vector<float> yPositions;
  Ref<SingleStrip_21_1> singleStrip;
  Ref<SceneObject> normalObj, skipObj;
  bool canClick = true;
};

/// A prop that swells to `scaleFactor` and back each time it shows and each time it is told to.
class StripsBounce_21_1 final : public Component {
 public:
  static void Describe(ClassInfo<StripsBounce_21_1>& info);
  void OnEnable() override { Bounce(); }
  void Bounce();

 private:
  Routine Pulse();

  Vec3 scaleFactor{1.2f};
  float time = 0.15f;
};
