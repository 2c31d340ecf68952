// Level 6.3: flower molds that are drawn along curved tracks, each to its own place, without touching one another.
#pragma once

#include "minigames/framework/mechanics/held.h"

class BezierLine6_3;

/// A mold. Its collider must be a trigger.
class MovingPart6_3 : public Component {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// With its zone open, the board must lie at world z = -5: distances to the places count depth too.
class FlowePuzzleController6_3 : public MiniGameInputController {
 public:
  /// The tracks that leave a place, by their index in `lines`: two, or four from a middle place.
  struct UsedLinesOnPositions {
    static void Describe(ClassInfo<UsedLinesOnPositions>& info);
    std::vector<int> All() const;

    int line1 = 0, line2 = 0;
    bool isMiddle = false;
    int line3 = 0, line4 = 0;
  };

  static void Describe(ClassInfo<FlowePuzzleController6_3>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnPhysicsStep() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Sends the mold that moved last back to its anchor.
  void FlowersCollided();

  static inline Instance<FlowePuzzleController6_3> instance;

 private:
  /// Anchors the drag at the place nearest to the mold.
  void StartedDragging(Ref<MovingPart6_3> mold);
  void ChooseTrack(Vec2 target);
  Routine MoveToClosest();
  void FindOccupied();
  void CheckFinishedMiniGame();
  float DistanceToPlace(Ref<MovingPart6_3> mold, int place) const;
  /// Fires "pickup" or "release" with the number of the held mold's voice.
  void Announce(std::string_view what) const;

  /// Mold i belongs on place i.
  std::vector<Ref<SceneObject>> positions;
  std::vector<Ref<BezierLine6_3>> lines;
  std::vector<UsedLinesOnPositions> usedLinesOnPositions;
  std::vector<Ref<MovingPart6_3>> movingParts;

  std::vector<int> occupiedPositions;
  Held<MovingPart6_3> tempBlock;
  /// The anchor: the place from which the drag runs. It moves on to each free place that the mold reaches.
  int initialPosition = 0;
  std::vector<Ref<BezierLine6_3>> activeLines;
  int selectedLineIndex = 0;
  /// The finger on the screen, when the anchor was set and at the last move.
  Vec3 startingMousePosition{0}, currentMousePos{0};
  bool moveActive = false, moveWillFinish = false, checkFixedUpdate = false;
};
