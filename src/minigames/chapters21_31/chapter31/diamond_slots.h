// Level 31.4: a case of eight diamonds on spots in pairs, one pair under each sign. A diamond dragged over another
// sends that one to the place it came from and takes its spot; let go, it settles there. The case is set when each
// pair holds the two diamonds that belong under its sign, in either order.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class DiamondController_31_4;
class Sprite;

class DiamondPiece_31_4 final : public Component {
 public:
  static void Describe(ClassInfo<DiamondPiece_31_4>& info);
  void OnStart() override;
  /// A slide cut short as the close-up is hidden lands at once, so that the diamond can be taken again.
  void OnDisable() override;

  /// Slides to `position`, unless it is sliding already.
  void MoveToPos(Vec3 position);
  bool isMoving() const { return moving; }
  int getID() const { return ID; }
  void SetSpriteOrder(int order);

  Ref<DiamondController_31_4> controller;
  int ID = 0;

 private:
  Routine Slide();

  bool moving = false;
  Ref<Sprite> sr;
  /// Where the slide ends, in the parent's frame.
  Vec3 slidingTo{0};
};

class DiamondController_31_4 final : public MiniGameInputController {
 public:
  /// A pair of spots under one sign, and the two diamonds that belong there.
  struct Slot {
    static void Describe(ClassInfo<Slot>& info);
    Ref<SceneObject> up, down;
    int upID = 0, downID = 0;
  };

  static void Describe(ClassInfo<DiamondController_31_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();
  /// A diamond has come to rest; the case may close once none slides.
  void SlideEnded();

  /// The diamond on a spot, or none.
  Ref<DiamondPiece_31_4> DiamondAt(Ref<SceneObject> spot) const;
  const std::vector<Slot>& Symbols() const { return symbols; }
  const std::vector<Ref<DiamondPiece_31_4>>& AllDiamonds() const { return allDiamonds; }

 private:
  std::vector<Ref<DiamondPiece_31_4>> allDiamonds;
  std::vector<Slot> symbols;
  Ref<DiamondPiece_31_4> tempDiamond;
  bool finished = false;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPostion{0};
  Vec3 returnPos{0};
  Ref<SceneObject> normalObj, skipObj;
  LayerMask puzzleLayerMask;
  bool holding = false;
  FingerDrag drag;
};
