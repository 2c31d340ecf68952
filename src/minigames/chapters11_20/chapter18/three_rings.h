// Level 18.2: three rings of a star dial, turned freely by a finger round their centre. They never snap; the dial is
// set when, at a release, the rings' turns from upright add up to a few degrees at most.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/turn_loop.h"
#include "minigames/framework/mini_game_input_controller.h"

class PrsteniRotate_18_2 final : public Component {};

class PrsteniController_18_2 final : public MiniGameInputController {
 public:
  PrsteniController_18_2();
  static void Describe(ClassInfo<PrsteniController_18_2>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("3_lines_18_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();

 private:
  std::vector<Ref<PrsteniRotate_18_2>> rings;
  Ref<PrsteniRotate_18_2> tempRotateRing;
  float completeRange = 7;
  FingerTurn turn;
  TurnLoop loop;
  bool finished = false;
};
