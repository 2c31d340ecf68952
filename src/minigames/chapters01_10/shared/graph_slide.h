// Sliding pictures whose slots are joined by a list of links, not by a fixed grid: the window of 2.2, the food chain
// of 5.4 and the disc of 7.2. A tap slides a part into the empty slot, if a link joins the two.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

/// Marks a slot and carries its hit area; the parts have none.
class SlideSlot : public Component {
 public:
  static void Describe(ClassInfo<SlideSlot>& info);

  int positionIndex = 0;
};

class PuzzleBlock2_2 : public SlideSlot {};
class PuzzleBlock5_4 : public SlideSlot {};
class PuzzleBlock7_2 : public SlideSlot {};

class GraphSlidePuzzle : public MiniGameInputController {
 public:
  /// Allows a move either way between two slots.
  struct PuzzleConnection {
    static void Describe(ClassInfo<PuzzleConnection>& info);
    bool Joins(int a, int b) const { return (indexA == a && indexB == b) || (indexA == b && indexB == a); }

    int indexA = 0, indexB = 0;
  };

  static void Describe(ClassInfo<GraphSlidePuzzle>& info);
  void Validate() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 protected:
  // What the members add.
  virtual void SlotPressed() {}
  virtual void SlideBegan(int part) = 0;
  virtual void SlideEnded(int /*part*/) {}
  virtual void Solved() = 0;

  void Shuffle();
  /// Puts every part on its own slot, also one that is sliding.
  void Arrange();
  void CheckFinished();

  /// World units a second.
  float speed = 5;
  /// Part i belongs on slot i, so the last slot ends up empty.
  std::vector<Ref<SceneObject>> positions, parts;
  /// The slot of the last press that was taken.
  Ref<SlideSlot> tempBlock;
  int currentEmptyPosition = 0;
  bool moveActive = false;
  bool logsMoves = true;

 private:
  void CheckIfMoveOk();
  void Replace(int emptySlot, int clickedSlot);
  void EndSlide();
  bool LiesOn(int part, int slot) const;
  /// On the part itself, or on a child of it.
  Ref<Renderer> PictureOf(int part) const;

  std::vector<PuzzleConnection> connections;
  int movingPart = 0;
  /// A slot rather than a point, as the zone may open or close under a sliding part.
  int targetSlot = 0;
};

class PuzzleContoller2_2 : public GraphSlidePuzzle {
 public:
  void OnStart() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void SlotPressed() override;
  void SlideBegan(int part) override;
  void SlideEnded(int part) override;
  void Solved() override;
  void PlayMoveSound();
  Routine AutoFinishMiniGame();

  int currentStep = 0;
};

class FoodChainPuzzleController5_4 : public GraphSlidePuzzle {
 public:
  FoodChainPuzzleController5_4();
  void OnStart() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void SlotPressed() override;
  void SlideBegan(int part) override;
  void SlideEnded(int part) override;
  void Solved() override;
  void PlaySoundForItem(int part) const;
};

/// Content lays the parts out, with slot 8 empty. A skip does not finish it.
class PuzzleController7_2 : public GraphSlidePuzzle {
 public:
  static void Describe(ClassInfo<PuzzleController7_2>& info);
  PuzzleController7_2() { logsMoves = false; }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 private:
  void SlideBegan(int part) override;
  void Solved() override;

  /// Completes the picture at the finish.
  Ref<SceneObject> missingPart;
  bool isFinished = false;
};
