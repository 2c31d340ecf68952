// Paper shapes that snap onto their own spots in an outline, once they are near and turned the right way.
#pragma once

#include "minigames/chapters01_10/chapter10/paper_puzzle.h"
#include "minigames/framework/mechanics/held.h"

class FishCamelPuzzleController_10_2;

class FishCamelPuzzlePiece_10_2 : public Component {
 public:
  struct CorrectPositionAndAngle {
    static void Describe(ClassInfo<CorrectPositionAndAngle>& info);

    Ref<SceneObject> dropSpot;
    /// The numbers of taps, 0 to 7, after which it fits there.
    std::vector<int> angles;
  };

  static void Describe(ClassInfo<FishCamelPuzzlePiece_10_2>& info);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// The zone cannot be closed until the turn ends.
  void Rotate();
  /// Snaps onto the first spot that is near and fits.
  bool Drop();
  bool isOnPlace() const { return onPlace; }
  void SetOnPlaceFalse() { onPlace = false; }

 private:
  void EndTurn();

  std::vector<CorrectPositionAndAngle> correctPositionAndAngle;
  Ref<FishCamelPuzzleController_10_2> controller;

  /// The world angle that it turns to, and the taps so far, modulo 8.
  float currentRotation = 0;
  int currentRotateAngle = 0;
  bool rotate = false;
  bool onPlace = false;
};

class FishCamelPuzzleController_10_2 : public PaperPuzzle {
 public:
  static void Describe(ClassInfo<FishCamelPuzzleController_10_2>& info);
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

  void ActivateAllPieces();
  void CheckFinish();

 private:
  void SetSpriteOrder(Ref<FishCamelPuzzlePiece_10_2> piece);
  void UnstackPlacedPieces();

  std::vector<Ref<FishCamelPuzzlePiece_10_2>> pieces;

  Held<FishCamelPuzzlePiece_10_2> tempFishCamelPuzzlePiece;
  /// Its local position at the press.
  Vec3 tempStartPosition{0};
};
