// Level 15.2: coconuts in a row of holes, one hole free. A coconut moves into the free hole when a ray from it reaches
// the coconut: next door, or over one neighbour. The two halves must change sides.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class KokosClick_15_2 final : public Component {};

class KokosController_15_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KokosController_15_2>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("coconut_15_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  Routine MoveKokos();
  /// The coconuts that a ray from the free hole reaches.
  void FindReachable();
  void CheckFinished();
  void Finish();

  /// The first half must end right of the middle, the rest left of it.
  std::vector<Ref<KokosClick_15_2>> kokosi;
  /// Marks the free hole, and moves with every move.
  Ref<SceneObject> currentFree;
  LayerMask layerMask;
  /// The rays' directions; only x and y count.
  std::vector<Vec3> angles;
  Ref<SceneObject> kokosiNormal;
  Ref<SceneObject> kokosiFinished;
  float lineRange = 3;
  float time = 0.1f;

  Ref<KokosClick_15_2> tempKokosClick;
  std::vector<Ref<KokosClick_15_2>> kokosLista;
  bool finished = false;
  bool movingKokos = false;
};
