// A combination padlock: its dial is turned by the finger and let go at each number of the combination in turn, each
// reached by turning the way that the combination says. Wrong stops cost tries; when they run out the dial turns back.
#pragma once

#include "minigames/framework/mechanics/dial.h"
#include "minigames/framework/mini_game_input_controller.h"

struct WinPos {
  static void Describe(ClassInfo<WinPos>& info);
  float staticAngle = 0;
  bool finished = false;
  bool counterclockwise = false;
};

class MG_Katanac final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MG_Katanac>& info);
  void Validate() override;
  void OnCreate() override { _tries = tries; }
  void OnStart() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool fromGoodDirection(const WinPos& point) const;
  WinPos* GetNext();
  void Finish();

  Ref<SceneObject> zupcanik;
  std::vector<WinPos> winPositions;
  float zupcanikRestartSpeed = 3;
  int tries = 3;

 private:
  Routine ResetGame();

  Ref<SceneObject> heldObj;
  FingerDial dial;
  Quat restartRot{1, 0, 0, 0};
  bool finished = false;
  bool restart = false;
  int _tries = 0;
};
