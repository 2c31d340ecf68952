// Level 23.5: big eyes whose irises change colour. A tap makes an eye blink while its iris steps to the next colour;
// an eye counts from the moment it first shows its own colour, and all of them counted wins.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Collider;

class BigEye_23_5 final : public Component {
 public:
  static void Describe(ClassInfo<BigEye_23_5>& info);
  void Validate() override;
  void OnStart() override;
  /// A blink cut short by closing the close-up opens the eye again.
  void OnDisable() override;
  /// Closes the lids for a moment and steps the iris on.
  void Blink();
  Routine BlinkCor();

  bool IsCorrect() const { return correct; }

 private:
  /// One iris for each colour, in the order they come; only the current one shows.
  std::vector<Ref<SceneObject>> colors;
  float blinkTime = 0.2f;
  int currentColor = 0;
  int finishColor = 0;
  Ref<SceneObject> lids;
  /// Taken at the start, so that a later change of the time does not count.
  float wait = 0.2f;
  bool correct = false;
  Ref<Collider> myCollider;
};

class EyeMGController_23_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<EyeMGController_23_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  bool GameCompleted() const;
  void Finish();

  std::vector<Ref<BigEye_23_5>> eyes;
  Ref<BigEye_23_5> currentEye;
  bool canClick = true;
};
