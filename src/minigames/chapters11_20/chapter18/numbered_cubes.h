// Level 18.3: six numbered cubes on six places, traded by dropping one on another until the numbers on the places
// keep every sign between them: seven "greater than"s.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/drop_exchange.h"
#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

class KockicePiece_18_3 final : public Component {
 public:
  static void Describe(ClassInfo<KockicePiece_18_3>& info);
  void OnStart() override;
  /// The cube at `index`, its number one above.
  void SetSpriteOrder(int index);

  int value = 0;
  int currentID = 0;
  Ref<Sprite> number;

 private:
  Ref<Sprite> sprite;
};

class KockiceController_18_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KockiceController_18_3>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("numbers_18_3"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckOnRelease(Ref<KockicePiece_18_3> tempKrug, Vec3 startPos);
  void CheckFinish();
  bool CheckIfGreaterThan(int x, int y) const;
  Ref<KockicePiece_18_3> GetKockicuOnPlace(int index) const;
  void Finish();

 private:
  LayerMask mask;
  std::vector<Ref<KockicePiece_18_3>> allKockice;
  Ref<KockicePiece_18_3> tempKockicePiece;
  Ref<SceneObject> kockiceNormal, kockiceSkip;
  DropExchange<KockicePiece_18_3> exchange;
  bool finished = false;
};
