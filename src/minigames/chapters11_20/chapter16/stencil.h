// Level 16.4: a paper stencil dragged over a gravestone. Once the stone is ready, a drop near its place lays it there.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class PapirKalup_16_4 final : public Component {};

class PapirBrojeviController_16_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PapirBrojeviController_16_4>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("paper_16_4"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  /// Drops count from now on.
  void SetIsReady() { isReady = true; }

 private:
  void Finish();

  /// The stencil that is laid on its place at the end, beside `finalPos` under one parent.
  Ref<PapirKalup_16_4> finalKalup;
  Ref<SceneObject> finalPos;
  Ref<PapirKalup_16_4> tempPapirKalup;
  FingerDrag drag;
  bool isReady = false;
  bool finished = false;
};
