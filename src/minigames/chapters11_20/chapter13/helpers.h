// The small helpers of the winter tree: a hint that knows which of two steps came first, a string of the harp, and a
// watch over two tasks.
#pragma once

#include "minigames/framework/reusable/counter_controller.h"

/// Two steps that may be done in either order: each fires one reaction if it is the first and another if it is not.
class CustomHint_13_3 final : public Component {
 public:
  static void Describe(ClassInfo<CustomHint_13_3>& info);
  void SetFirstDone();
  void SetSecondDone();

 private:
  std::string firstStepFirstReaction, firstStepSecondReaction, secondStepFirstReaction, secondstepSecondReaction;
  bool stepDone = false;
};

/// A string of the harp whose tune opens the chest.
class Struna13_4 final : public CounterObject {
 public:
  static void Describe(ClassInfo<Struna13_4>& info);
  void OnRelese(Vec3 position, bool isClick) override;
  /// A wrong string, or the end of the tune, changes nothing on a string.
  void Reset() override {}
  void Finish() override {}

 private:
  /// A pluck fires "Struna" and this number.
  int ID = 0;
};

/// Fires a reaction when the second of two tasks is set, whichever it is.
class TaskHelper_13_5 final : public Component {
 public:
  static void Describe(ClassInfo<TaskHelper_13_5>& info);
  /// Fires `reactionID` if task two was already set, whatever `done` is.
  void SetTaskOne(bool done);
  /// Fires `reactionIDTwo` if task one was already set, whatever `done` is.
  void SetTaskTwo(bool done);

 private:
  bool taskOne = false, taskTwo = false;
  std::string reactionID, reactionIDTwo;
};
