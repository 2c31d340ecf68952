// Level 15.3: boards that slide up and down their tracks and settle at the nearest of their heights. Each belongs at
// one.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Daske_15_3 final : public Component {
 public:
  static void Describe(ClassInfo<Daske_15_3>& info);
  void Validate() override;

  /// Which of `points` it rests at now, and where it belongs.
  int ID = 0;
  int finalID = 0;
  /// How far below and above the controller it may be dragged, on a wide screen.
  float minY = 0;
  float maxY = 0;
  /// The heights at which it rests, as world y on a wide screen.
  std::vector<float> points;
};

class DaskeController_15_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DaskeController_15_3>& info);
  void OnStart() override { ReportStarted("symbols_15_3"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  /// Hosted by the board, so that the last one still settles once the puzzle is finished.
  Routine returnToClosestPoint();
  bool Snapping() const { return tempCor.IsRunning(); }
  void CheckFinished();
  void Finish();

  std::vector<Ref<Daske_15_3>> daske;
  Ref<SceneObject> daskeNormal;
  Ref<SceneObject> daskeFinal;
  float time = 0.15f;

  Ref<Daske_15_3> tempDaske;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  RoutineHandle tempCor;
  bool finished = false;
};
