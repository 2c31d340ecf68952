// GlidingScroll: moves a scroll view a card at a time, for its arrows and to keep the focused button in view.
#pragma once

#include "engine/core/component.h"

class Box;
class ButtonAction;
class ScrollBar;

/// It sits on the scroll view. The level list, the language list and the shop's rows derive from it.
class GlidingScroll : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  static void Describe(ClassInfo<GlidingScroll>& info);

  void OnEnable() override;

  void Increment() { GlideBy(1); }
  void Decrement() { GlideBy(-1); }
  void IncrementForSelection() { GlideBy(1, selectionSeconds); }
  void DecrementForSelection() { GlideBy(-1, selectionSeconds); }
  /// `forward` is to the right in a row and downwards in a column.
  void MoveWhenCardNotVisible(bool forward, Ref<ButtonAction> button);
  void CalculateStepForScroll();
  Routine LerpScroll(float endValue, float time);

 protected:
  static constexpr float kGlideSeconds = 0.5f;

  /// `pitch` is the distance from one card to the next.
  GlidingScroll(Axis along, float pitch) : axis(along), cardPitch(pitch) {}
  void GlideBy(int cards, float seconds = kGlideSeconds);
  /// In place of any glide under way.
  void GlideTo(float target, float seconds);
  bool IsGliding() const { return glide.IsRunning(); }
  /// Where a press starts counting from. The level list keeps to whole columns.
  virtual float Landing(float value) const { return value; }

  Ref<ScrollBar> scrollBar;
  Ref<Box> contentCoins;
  /// One card, as a share of the bar.
  float step = 0.1f;
  float selectionSeconds = kGlideSeconds;
  /// By then the cards have been laid out.
  double measureDelay = 0.05;
  /// `step` fits the cards as they are now laid out.
  bool stepMeasured = false;

 private:
  Axis axis;
  float cardPitch;
  Ref<ButtonAction> lastSelectedButton;
  bool moveForSelection = false;
  RoutineHandle glide;
  float glideTarget = 0;
};
