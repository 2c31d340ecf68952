// Level 16.2: two labyrinth rings, one inside the other, turned by a finger round their centre. They are solved when,
// at a release, their paths meet: the two rotations agree within a few degrees.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class TragSoliKrug_16_2 final : public Component {};

class TragSoliController_16_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TragSoliController_16_2>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("labyrinth_16_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckFinished();
  void Finish();

  /// The outer ring, whose first child is its solved mark, and the inner one.
  std::vector<Ref<TragSoliKrug_16_2>> rings;
  Ref<TragSoliKrug_16_2> tempTragSoliKrug;
  FingerTurn turn;
  bool finished = false;
};
