// ScrollWheel: a column of symbols behind a window. A drag rolls it, a tap steps it on, and it comes to rest on a
// symbol.
#pragma once

#include "engine/assets/actions.h"
#include "minigames/framework/keypads/scroll_style.h"
#include "minigames/framework/mechanics/code_wheel.h"

/// Its keypad passes it the gestures that begin on it.
class ScrollWheel : public CodeWheel {
 public:
  static void Describe(ClassInfo<ScrollWheel>& info);
  explicit ScrollWheel(const ScrollStyle& wheelStyle) : style(wheelStyle) {}
  void Validate() override;
  void OnEnable() override;
  void OnStart() override;

  virtual void Pressed(Vec3 position);
  virtual void Holding(Vec3 position);
  virtual void Released(Vec3 position, bool isClick);
  void AllFinished() { allFinished = true; }

  /// Raised after each report of its step.
  Actions checkFinishEvent;

 protected:
  /// In world units. A finger that moves no further may still be tapping.
  static constexpr float kTapSlack = 0.1f;

  void BeginGesture(Vec3 position);
  void MeasureDrag(Vec3 position);
  void FollowDrag(bool changeIndex);
  Routine ScrollTo(float target, float seconds);
  Routine ScrollToClosestNumber(float seconds);
  virtual void SetNumbersPosition(float currentScrollValueParam, bool changeIndex);
  /// Puts a symbol that many steps past the window.
  virtual void Place(SceneObject& number, float steps) const;
  virtual void CheckFinish();

  /// The next symbol comes in from `startPos` and rests on `endPos`.
  Ref<SceneObject> startPos, endPos;
  /// In symbols, from -0.5 to half a step past the last. It starts at 0 whatever `currentIndex` is.
  float currentScrollValue = 0;
  /// The finger's way since the press.
  float yDiff = 0;
  /// The gesture may still be a tap.
  bool clickEnabled = true;
  /// It was one.
  bool clickIsActive = false;

 private:
  bool IgnoresInput() const;
  void Announce(bool isTap, bool isQueued) const;
  Routine AnimateClick();
  /// The whole turns that bring a scroll value back into its range.
  float WrapShift(float value) const;
  void Show(float value);
  int Count() const { return static_cast<int>(numbers.size()); }

  const ScrollStyle style;
  std::vector<Ref<SceneObject>> numbers;
  /// Where the symbols wait that are not beside the window.
  Ref<SceneObject> hidePos;
  /// Symbols for each world unit of a drag.
  float scrollSpeedFactor = 0.8f;

  /// The one that was current at the last press.
  Ref<MinigameObject> minigame;
  float startScrollValue = 0;
  Vec3 startingHoldPosition{0};
  float previuosDiff = 0;
  /// The finger's way in the last frame of the last drag: the flick.
  float deltaDiff = 0;
  /// The running tap step, and the taps that wait for it.
  RoutineHandle tempCor;
  int counter = 0;
  bool allFinished = false;
};
