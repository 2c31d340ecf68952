// Level 13.5: the parts of a picklock lie in a row, out of order. A part dragged along the row trades places with the
// neighbour that it comes nearer to; two parts clicked one after the other trade places by a lift, a slide and a drop.
#pragma once

#include <optional>

#include "minigames/framework/mini_game_input_controller.h"

class KalauzController13_5;

/// Carries the final glide of the holder that it sits on, which goes on after the puzzle is hidden.
class KalauzHolder13_5 final : public Component {
 public:
  static void Describe(ClassInfo<KalauzHolder13_5>& /*info*/) {}
  void OnDisable() override;
  void Rise(Ref<KalauzController13_5> controller, Vec3 target);

 private:
  Routine Glide(Ref<KalauzController13_5> controller, Vec3 target);

  std::optional<Vec3> rising;
};

class KalauzController13_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KalauzController13_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// A dragged part trades places with a neighbour that it has come nearer to than to its own place.
  void PartDraging();
  void PartClicked();

 private:
  friend class KalauzHolder13_5;

  Routine ReplacePositions(Ref<SceneObject> part1, Ref<SceneObject> part2);
  /// Glides the holder up, on the holder itself.
  void FinishAnimation(Ref<SceneObject> objToMove);
  void LayOut();
  void Deselect();
  void FinishTest();
  void Done();
  float Width(Ref<SceneObject> part) const;
  void SetOrder(Ref<SceneObject> part, int order) const;
  int Order(Ref<SceneObject> part) const;

  Ref<SceneObject> partsHolder, partsHolderSkip;
  /// From content in the solved order, left to right; once dealt, the order of the row.
  std::vector<Ref<SceneObject>> currentOrder;
  std::vector<Ref<SceneObject>> finalOrder;
  Ref<SceneObject> pressed, selected_1, selected_2;
  bool enableInteraction = false;
  float startPointX = 0;
  Vec3 tempStartPosition{0}, dragStartPosition{0}, inputPressedPosition{0}, pressedPosition{0};
  bool click = false;
  /// In screen pixels: beyond it a hold is a drag.
  float deltaPosition = 5;
  float deltaTime = 0;
  float lastFrameXposition = 0;
  int pressedIndex = 0;
  float lerpValue = 0;
  /// Each of the three phases of a trade by clicks.
  float time = 0.12f;
  /// How far neighbouring parts overlap.
  float offset = 0.03f;
};
