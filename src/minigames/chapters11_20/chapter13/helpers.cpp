/*
 * Maps registered operations and clicks to reactions. The hint and the task watch keep flags,
 * which choose a reaction or hold it back by what was set before; the string keeps nothing between
 * clicks and leaves the counting to its base class.
 */
#include "minigames/chapters11_20/chapter13/helpers.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(CustomHint_13_3, Component);
REGISTER_CLASS(Struna13_4, CounterObject);
REGISTER_CLASS(TaskHelper_13_5, Component);

void CustomHint_13_3::Describe(ClassInfo<CustomHint_13_3>& info) {
  info.Field("firstStepFirstReaction", &CustomHint_13_3::firstStepFirstReaction)
      .Field("firstStepSecondReaction", &CustomHint_13_3::firstStepSecondReaction)
      .Field("secondStepFirstReaction", &CustomHint_13_3::secondStepFirstReaction)
      .Field("secondstepSecondReaction", &CustomHint_13_3::secondstepSecondReaction)
      .Field("stepDone", &CustomHint_13_3::stepDone);
  info.Operation("SetFirstDone", &CustomHint_13_3::SetFirstDone)
      .Operation("SetSecondDone", &CustomHint_13_3::SetSecondDone);
}

// The first part of a field name tells when the step was done, the second which step it was:
// SetSecondDone and then SetFirstDone fire firstStepSecondReaction and then
// secondStepFirstReaction. Both steps share one flag that is not cleared here, so a repeated call
// counts as the second step.
void CustomHint_13_3::SetFirstDone() {
  Puzzle::React(stepDone ? secondStepFirstReaction : firstStepFirstReaction);
  stepDone = true;
}

void CustomHint_13_3::SetSecondDone() {
  Puzzle::React(stepDone ? secondstepSecondReaction : firstStepSecondReaction);
  stepDone = true;
}

void Struna13_4::Describe(ClassInfo<Struna13_4>& info) { info.Field("ID", &Struna13_4::ID); }

void Struna13_4::OnRelese(Vec3 position, bool isClick) {
  CounterObject::OnRelese(position, isClick);
  if (!isClick) return;
  Puzzle::React(fmt::format("Struna{}", ID));
  TryIncriseCounter();
}

void TaskHelper_13_5::Describe(ClassInfo<TaskHelper_13_5>& info) {
  info.Field("taskOne", &TaskHelper_13_5::taskOne)
      .Field("taskTwo", &TaskHelper_13_5::taskTwo)
      .Field("reactionID", &TaskHelper_13_5::reactionID)
      .Field("reactionIDTwo", &TaskHelper_13_5::reactionIDTwo);
  info.Operation("SetTaskOne", &TaskHelper_13_5::SetTaskOne).Operation("SetTaskTwo", &TaskHelper_13_5::SetTaskTwo);
}

// The flag of a task can be cleared again: after SetTaskOne(false), SetTaskTwo fires nothing.
void TaskHelper_13_5::SetTaskOne(bool done) {
  const bool twoWasSet = taskTwo;
  taskOne = done;
  if (twoWasSet) Puzzle::React(reactionID);
}

void TaskHelper_13_5::SetTaskTwo(bool done) {
  const bool oneWasSet = taskOne;
  taskTwo = done;
  if (oneWasSet) Puzzle::React(reactionIDTwo);
}
