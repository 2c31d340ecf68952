// Level 16.3: posts that stand at a few heights each. A click sends a post on to its next height, and the puzzle is
// solved when every post stands at the height where it belongs. Once solved, the second post sinks out of the way.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class StuboviController_16_3;

/// A post that glides by itself, every frame, towards the height it was sent to.
class StuboviStub_16_3 final : public Component {
 public:
  static void Describe(ClassInfo<StuboviStub_16_3>& info);
  void Validate() override;
  void OnFrame() override;

  bool isOnRightPosition() const { return currentIndex == finalIndex; }
  void MoveToNextPosition();
  void GoToSkipPos();
  void GoToFinalPos();

  Ref<StuboviController_16_3> instance;
  /// Its heights, as local y, in the order of clicks.
  std::vector<float> yPositions;
  int currentIndex = 0;
  int finalIndex = 0;
  Vec3 tempMovePos{0};
  float moveSpeed = 7;
  bool moving = false;

 private:
  void SetOff(float height);
};

class StuboviController_16_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<StuboviController_16_3>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("jars_16_3"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckFinished();
  void Finish();
  void FinishInvoke();

  /// Every post; the second is the one that sinks at the end.
  std::vector<Ref<StuboviStub_16_3>> stubovi;
  Ref<StuboviStub_16_3> tempStuboviStub;
  bool finished = false;
};
