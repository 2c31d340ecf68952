// Tiles of animals and of their food, on slots that are linked in pairs. Two taps or a drag swap two tiles.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

/// Its first child is the highlight.
class ConnectPart9_4 : public Component {
 public:
  static void Describe(ClassInfo<ConnectPart9_4>& info);

  void MoveToPosition(Vec3 target);
  void Highlight(bool shown) { object->Child(0)->SetActive(shown); }

  /// Shared by an animal and its food.
  int pairId = 0;
  /// The index of its slot.
  int currentPos = 0;

 private:
  Routine MoveToPos(Vec3 target);
};

class ConnectFoodController9_4 : public MiniGameInputController {
 public:
  /// Two linked slots.
  struct Pairs {
    static void Describe(ClassInfo<Pairs>& info);

    int first = 0;
    int second = 0;
  };

  static void Describe(ClassInfo<ConnectFoodController9_4>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The board takes no input until the level has called this.
  void PartsDroppedInvoke() { partsDropped = true; }
  void CheckGameFinished();

  static inline Instance<ConnectFoodController9_4> instance;

 private:
  bool IsPlaying() const { return partsDropped && !finished; }
  void Tap(Ref<ConnectPart9_4> block);
  void Drop(Ref<ConnectPart9_4> block);
  void Select(Ref<ConnectPart9_4> block);
  bool isGoodConnection(int first, int second) const;
  void EnableMove() { canMoveAgain = true; }
  void Finish();

  /// A skip shows the second in place of the first.
  Ref<SceneObject> normalParts, skipParts;
  std::vector<Ref<ConnectPart9_4>> allBlocks;
  std::vector<Ref<SceneObject>> startingPositions;
  std::vector<Pairs> pairs;

  Held<ConnectPart9_4> tempBlock;
  Ref<ConnectPart9_4> selectedBlock;
  FingerDrag drag;
  bool canMoveAgain = true;
  bool finished = false;
  bool partsDropped = false;
};
