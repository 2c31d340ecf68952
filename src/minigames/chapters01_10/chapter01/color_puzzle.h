// The paint fountain of level 1.2. Tiles with pipes are swapped by dragging and turned by tapping, until each of three
// jars has been given the two paints that mix to its colour.
#pragma once

#include <array>

#include "engine/render/gradient.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class Connection1_2;

/// A tile. Its children are its face, which the animator turns, and its pipes.
class PuzzleBlock1_2 : public Component {
 public:
  /// Where its face points, by quarter turns. The pipes alone decide where paint flows.
  enum class Rotation { Up, Right, Down, Left };

  /// The next quarter: up, right, down, left and round again.
  static Rotation NextRotation(Rotation rotation);
  /// A tile is laid out the same way, whichever way it faces.
  static Quat RotationToSet(Rotation rotation);

  void OnFrame() override;

  void MoveToPosition(Vec3 position);
  /// A quarter turn clockwise.
  void AnimateRotation();
  /// A quarter turn the other way, at once.
  void RotateBlock();
  /// Draws it that many steps further to the front.
  void Lift(int steps);

  bool isMoving = false;
  /// One quarter further with every turn.
  Rotation current = Rotation::Up;

 private:
  Routine AnimationFinish();
  void Block(const std::string& nameOfBlock);
  Routine LateUnblock(std::string nameOfBlock);
  std::string SlideName() const { return object->name + "move"; }

  Vec3 targetPosition{0};
  bool isRotating = false;
};

class ColorPuzzle1_2 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ColorPuzzle1_2>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The tile under a point of the screen, if any.
  Ref<PuzzleBlock1_2> RaycastInteractable(Vec3 pos) const;

  /// Follows the pipes from every source, and draws those that lead to a jar which still lacks that paint.
  void CheckColors();

  /// Every way to fill `length` places from `list`, in the list's order: without and with repeats.
  template <class T>
  static std::vector<std::vector<T>> GetPermutations(const std::vector<T>& list, int length) {
    return Selections(list, length, false);
  }
  template <class T>
  static std::vector<std::vector<T>> GetPermutationsWithRept(const std::vector<T>& list, int length) {
    return Selections(list, length, true);
  }

  static inline Instance<ColorPuzzle1_2> instance;

  /// Yellow, blue, red.
  std::vector<Gradient> gradients;
  bool animateRotation = true;

 private:
  using Path = std::vector<Ref<Connection1_2>>;
  enum Jar { kGreen, kOrange, kPurple, kJarCount };
  /// One of a jar's two paints.
  struct Colormap {
    int jar, half;
  };

  template <class T>
  static std::vector<std::vector<T>> Selections(const std::vector<T>& list, int length, bool repeats) {
    if (length <= 0) return {std::vector<T>{}};
    std::vector<std::vector<T>> all;
    for (const std::vector<T>& head : Selections(list, length - 1, repeats)) {
      for (const T& last : list) {
        if (repeats || std::ranges::find(head, last) == head.end()) all.emplace_back(head).push_back(last);
      }
    }
    return all;
  }

  void GetConnections();
  /// Moves the held tile, and pushes each tile that it covers into the place last freed.
  void HoldingDown(Vec3 position);
  void CheckPosition(Vec3 position, int startingInput);
  void PathFound(int startIndex, int endIndex);
  Routine AnimatePath(Gradient gradient, Path path, Colormap paint);
  void DisableLines();
  void SetBottomJarColor(Colormap paint);
  bool IsMixed(int jar) const { return poured.at(jar)[0] && poured.at(jar)[1]; }
  void MiniGameConditionFullfilled();
  Routine Celebrate();
  void MiniGameFinished() const;

  std::vector<Ref<PuzzleBlock1_2>> blocks;
  /// Two sources for each of `gradients`, and two mouths for each jar.
  std::vector<Ref<SceneObject>> inputs, outputs;
  /// A jar with its first paint, with its second, and with their mix.
  std::vector<Ref<SceneObject>> endColorsGreen, endColorsOrange, endColorsPurple;

  bool interactionEnabled = true;
  Path connections;
  /// One for each source.
  std::vector<Path> colorConnections;
  std::array<std::array<bool, 2>, kJarCount> poured{};
  Held<PuzzleBlock1_2> tempBlock;
  FingerDrag drag;
  /// The place that the held tile takes when it is let go.
  Vec3 blockNewPosition{0};
};
