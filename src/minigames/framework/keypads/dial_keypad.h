// What the dial locks share: hands that a finger turns round and a tap steps on, and that rest only on their marks.
#pragma once

#include <optional>
#include <span>

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class DialKeypad;
class MinigameObject;

/// Content calls its solution `index` and its mark `currentValue`.
class DialHand : public CodeWheel {
 public:
  static void Describe(ClassInfo<DialHand>& info);
  void Validate() override;
  void OnStart() override { CheckHint(); }
  void OnDisable() override;

  virtual void MouseDown(Vec3 position) = 0;
  virtual void Holding(Vec3 position) = 0;
  virtual void MouseUp(bool isClick) = 0;

 protected:
  /// `marks` are angles, clockwise from 0, and outlive the hand.
  DialHand(std::span<const float> marks, float seconds) : rotations(marks), moveSeconds(seconds) {}

  void Grab(Vec3 position);
  bool FollowsFinger() const { return startedRotating && enableFingerRotation; }
  void Follow(Vec3 position) { turn.Follow(position); }
  Routine Rotate();
  Routine RotateToClosest();
  void SetTruePosition() { pinToRotate->SetLocalAngle(rotations[finishIndex]); }

  virtual DialKeypad& Keypad() const = 0;
  /// In each frame of the glide to the closest mark.
  virtual void Settling(float /*t*/) {}
  /// The hand has stopped on a mark.
  virtual void Landed() {}

  /// With it off, only taps move the hand.
  bool enableFingerRotation = true;

 private:
  void BeginMove(int mark);
  void Land();
  void CheckHint() const { ReportStep(minigame); }

  const std::span<const float> rotations;
  const float moveSeconds;
  Ref<SceneObject> pinToRotate;

  FingerTurn turn;
  bool startedRotating = false;
  /// The mark that it is moving to.
  std::optional<int> heading;
  /// The one that was current when the move began: it may end after the close-up has closed.
  Ref<MinigameObject> minigame;
};

/// A skip sends no analytics.
class DialKeypad : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DialKeypad>& info);

  /// Finishes that mini-game if every hand is on its mark.
  void CheckGameFinished(Ref<MinigameObject> minigame);

 protected:
  virtual void Solved(Ref<MinigameObject> minigame) = 0;

  Held<DialHand> tempBlock;

 private:
  std::vector<Ref<DialHand>> blocks;
};
