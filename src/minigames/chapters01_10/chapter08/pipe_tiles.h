// The gas main of level 8.3: tiles are uncovered by a tap and swapped by a drag, until a pipe runs from entry to exit.
#pragma once

#include <optional>

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class Sprite;

/// One tile. Each pivot's first child shows its pipe, and the first child of that is the pipe's glow.
class PuzzleField8_3 : public Component {
 public:
  enum class StateOfField8_3 { Broken, StraightH, StraightV, Angle, Angle90, Angle180, Angle270 };

  static void Describe(ClassInfo<PuzzleField8_3>& info);
  void OnStart() override;

  void Pressed();
  void Released();
  void ToggleActiveState();
  /// If its pipe ends at that point, gives the other end.
  std::optional<Vec3> IsConnectionClose(Vec3 point) const;
  void ConnectedToStart() { ShowGlow(true); }
  void DisconnectedToStart() { ShowGlow(false); }
  void MoveToPosition(Vec3 target) { Run(MoveToPos(target)); }
  /// Takes the shape that its object's name says, such as "Field angle90".
  void SetField();

  /// Only an open tile can be dragged, or carries the flow.
  bool isOpen = false;

 private:
  Routine MoveToPos(Vec3 target);
  void ShowGlow(bool shown);

  /// The middles of its edges: top, bottom, left, right.
  std::vector<Ref<SceneObject>> allConnections;
  Ref<SceneObject> brokenPiece, straightPivot, anglePivot;
  Ref<SceneObject> connection0, connection1;
  StateOfField8_3 stateOfField = StateOfField8_3::Broken;

  Ref<Sprite> activeSprite;
};

class PuzzleController8_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController8_3>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckGameFinished();
  void FixFields();

  static inline Instance<PuzzleController8_3> instance;

 private:
  static constexpr int maxNumberOfActive = 18;

  void Toggle(Ref<PuzzleField8_3> tile);
  void Drop(Ref<PuzzleField8_3> tile);
  Ref<SceneObject> NearestSlot(Vec3 point) const;
  /// Whether the pipe leads from that point, the end of tile `currentConnection`, to the exit.
  bool CheckPosition(Vec3 point, int currentConnection);
  void Finish();

  std::vector<Ref<PuzzleField8_3>> fields;
  /// The slots.
  std::vector<Ref<SceneObject>> startingPositions;
  Ref<SceneObject> startPoint, endPoint;

  Held<PuzzleField8_3> tempBlock;
  FingerDrag drag;
  int numberOfActive = 0;
  std::vector<Ref<PuzzleField8_3>> connectedToStart;
  bool finished = false;
};
