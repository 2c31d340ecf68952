// Level 25.2: matchsticks on a slate. So many sticks may be moved, each onto a free groove of its own lie; a placed
// stick stays put. Half a second after the last one the figure is looked at: it is solved when one of the target
// figures is wholly laid, and otherwise every stick goes back for another try.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

class MatchStick_25_2 final : public Component {
 public:
  static void Describe(ClassInfo<MatchStick_25_2>& info);
  void Validate() override;

  /// Back where it was picked up, and free to be picked up again; a stick never picked up stays.
  void ReturnToStartPoint();
  void SetStartingPoint(Vec3 tempPos) { startingPoint = tempPos; }
  Ref<Sprite> Look() const { return look; }

  /// Lying across: it drops on the first list of grooves; upright, on the second.
  bool pol1 = true;
  /// Placed, and locked until a failed look sends it back.
  bool blockClick = false;
  /// Where it lay in its parent at its last press, so that it holds wherever the close-up opens.
  Vec3 startingPoint{0};
  bool pickedUp = false;

 private:
  Ref<Sprite> look;
};

class MatchMove_25_2 final : public MiniGameInputController {
 public:
  /// The grooves that one target figure covers.
  struct FinishPoints {
    static void Describe(ClassInfo<FinishPoints>& info);
    std::vector<Ref<SceneObject>> points;
  };

  static void Describe(ClassInfo<MatchMove_25_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The first groove of the stick's lie, in list order, within reach of it on x and on y; or none.
  Ref<SceneObject> Drop(Ref<MatchStick_25_2> stick) const;
  const std::vector<Ref<SceneObject>>& getList(bool b) const { return b ? pol1Positions : pol2Positions; }
  /// The groove cannot take the stick: it is the one the stick came from, or another stick lies on it.
  bool isSomethingOver(Ref<SceneObject> point, Ref<MatchStick_25_2> stick) const;
  void CheckFinish();
  void Finish();

  const std::vector<Ref<MatchStick_25_2>>& Sticks() const { return allSticks; }
  const std::vector<FinishPoints>& Figures() const { return finishPoints; }

 private:
  bool Covered(Ref<SceneObject> point) const;

  std::vector<Ref<MatchStick_25_2>> allSticks;
  std::vector<Ref<SceneObject>> pol1Positions;
  std::vector<Ref<SceneObject>> pol2Positions;
  std::vector<FinishPoints> finishPoints;
  Ref<SceneObject> normalObj;
  /// Drawn solved, for the skip.
  Ref<SceneObject> skipObj;
  LayerMask layerMask;
  Color selectColor{1, 0.85f, 0.5f, 1};
  bool finished = false;
  float range = 0.1f;
  Ref<MatchStick_25_2> tempStick;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  int maxCounter = 3;
  int counter = 0;
  FingerDrag drag;
};
