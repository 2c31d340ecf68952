// The ball track of level 8.5: blocks are swiped from cell to cell until they form one of two routes for the ball.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Animator;

class PuzzleBlock8_5 : public Component {
 public:
  static constexpr int kNoPath = -1;
  static void Describe(ClassInfo<PuzzleBlock8_5>& info);

  /// Its cell on each route.
  int finalPosition = kNoPath, finalPositionAlternative = kNoPath;
};

/// A cell. It takes the presses for the block that lies on it.
class PuzzlePosition8_5 : public Component {
 public:
  static void Describe(ClassInfo<PuzzlePosition8_5>& info);

  /// For good: no block ever goes there.
  bool isOccupied = false;
};

class BallPuzzleController8_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<BallPuzzleController8_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void MoveHorizontal(float deltaX);
  void MoveVertical(float deltaY);
  /// Refuses a cell that is taken or off the grid.
  void MoveBlock(int initialX, int initialY, int endX, int endY);
  Routine MoveInTime(Vec3 endPosition);
  void CheckFinish();
  bool IsRouteLaid(int PuzzleBlock8_5::*cellOnRoute) const;
  void RollBall(const std::string& trigger);
  bool LiesOn(Ref<PuzzleBlock8_5> block, int cell) const;
  int CellAt(int column, int row) const { return row * width + column; }

  int width = 4, height = 4;
  /// Row by row from the top.
  std::vector<Ref<PuzzlePosition8_5>> positions;
  std::vector<Ref<PuzzleBlock8_5>> blocks;
  /// A swipe is longer than this many pixels, and shorter than this many seconds.
  float minDelta = 15, maxDeltaTime = 1;
  Ref<Animator> ballAnimator;
  bool moveWithAnimation = true;

  /// By cell.
  std::vector<bool> occupiedMatrix;
  Ref<SceneObject> objectToMove;
  bool startedOnblock = false;
  int startingWidth = 0, startingHeight = 0;
  double mouseDownTime = 0;
  Vec3 mouseDownPosition{0};
  bool animationInProgress = false;
};
