// CodeWheel: one place of a code, and one step of its hint. CycleWheel: the kind that a tap flips to its next face.
#pragma once

#include "engine/core/component.h"

class MinigameObject;

/// How long after a release a lock keeps its close-up open, for `ReleaseKeypad`.
inline constexpr float kKeypadLockSeconds = 0.2f;

class CodeWheel : public Component {
 public:
  static void Describe(ClassInfo<CodeWheel>& info);

  bool Correct() const { return currentIndex == finishIndex; }
  /// While the hint plays, a wheel that is right stays as it is.
  bool IsHeldByHint() const;
  /// For a release: when the hint holds the wheel, shows the hand again and gives true.
  bool DefersToHint() const;
  void ReportStep() const;
  /// For a move that may end after its close-up has closed: `own` is the mini-game that was current when it began.
  void ReportStep(Ref<MinigameObject> own) const;

  /// Its step in the mini-game's `keypadSlots`.
  int ID = 0;
  int currentIndex = 0;
  int finishIndex = 0;

 protected:
  /// For `Validate`: refuses a start or a solution that the wheel does not have.
  void RequireFaces(size_t count) const;
};

template <class Wheel>
bool AllCorrect(const std::vector<Ref<Wheel>>& wheels) {
  return std::ranges::all_of(wheels, [](Ref<Wheel> wheel) { return wheel->Correct(); });
}

class CycleWheel : public CodeWheel {
 public:
  static void Describe(ClassInfo<CycleWheel>& info);
  void Validate() override { RequireFaces(numbers.size()); }

  /// A whole tap: unless the hint holds the wheel, fires the reaction, shows the next face and reports the step.
  void Click(const std::string& reactionId = "keypadClick");
  /// Only shows the next face.
  void Advance();

 protected:
  /// The faces, of which one is shown.
  std::vector<Ref<SceneObject>> numbers;
};
