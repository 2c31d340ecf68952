// Level 15.4: pins that slide sideways along their tracks and settle on the nearest of three stops. Each belongs on
// one.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class DugmeDrag_15_4 final : public Component {
 public:
  static void Describe(ClassInfo<DugmeDrag_15_4>& info);

  /// Which of the controller's `points` it rests on now, and where it belongs.
  int ID = 0;
  int finalID = 0;
};

class DugmeMinigameController_15_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DugmeMinigameController_15_4>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("pins_15_4"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  /// Hosted by the pin, so that the last one still settles once the puzzle is finished.
  Routine returnToClosestPoint();
  void CheckFinished();
  void Finish();

  std::vector<Ref<DugmeDrag_15_4>> dugmad;
  Ref<SceneObject> dugmeNormal;
  Ref<SceneObject> dugmeFinal;
  /// The stops, as the pins' local x; the same on every screen.
  std::vector<float> points = {-1.75f, 0.1f, 2.09f};
  float time = 0.15f;

  Ref<DugmeDrag_15_4> tempDugme;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  RoutineHandle tempCor;
  bool finished = false;
};
