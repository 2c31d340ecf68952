// Level 24.3: two boards of pegged tiles. A tile dragged onto another of its board trades places with it; the check
// button slides the boards together, where no two pegs may meet, and apart again.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class PlociceController_24_3;

class PlociceButton_24_3 final : public Component {
 public:
  static void Describe(ClassInfo<PlociceButton_24_3>& info);
  bool restartButton = false;
};

class PlocicePiece_24_3 final : public Component {
 public:
  static void Describe(ClassInfo<PlocicePiece_24_3>& info);
  void OnStart() override;
  void OnDisable() override;

  /// A glide to the world position, unless one runs.
  void MoveToPos(Vec3 tempPos);
  void ResetID() { placeID = leftPlocica ? oldID : oldID - 4; }
  void SetSpriteOrder(int index);
  int GetCustomPosID() const { return customPosID; }
  bool isMoving() const { return moving; }

  Ref<PlociceController_24_3> controller;
  bool leftPlocica = false;
  int placeID = 0;

 private:
  Routine MoveToPosCor(Vec3 tempPos);

  int customPosID = 0;
  bool moving = false;
  Vec3 target{0};
  int oldID = 0;
};

class PlociceController_24_3 final : public MiniGameInputController {
 public:
  struct customPosition {
    static void Describe(ClassInfo<customPosition>& info);
    std::vector<Ref<SceneObject>> positions;
  };

  static void Describe(ClassInfo<PlociceController_24_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Restart();
  /// No test point finds two pegs.
  bool CheckFinish() const;
  void Finish();

  std::vector<customPosition> customPositions;
  std::vector<Ref<PlocicePiece_24_3>> plocice;
  std::vector<Ref<SceneObject>> kuglice;
  std::vector<Ref<SceneObject>> places;
  LayerMask puzzleMask;
  Ref<SceneObject> leftPiece, rightPiece;
  Ref<SceneObject> skipObj, normalObj;

 private:
  Routine moveToCenter();
  Vec3 PlaceOf(const PlocicePiece_24_3& tile) const;

  Ref<PlocicePiece_24_3> tempPiece;
  Ref<PlociceButton_24_3> tempButton;
  FingerDrag drag;
  Vec3 clampedPostion{0};
  Vec3 returnPos{0};
  bool finished = false;
};
