/*
 * Compares a wheel's face with its solution and reports the result as a step of the hint. A tap on
 * a `CycleWheel` first asks whether the hint holds it, then reacts, advances and reports.
 */
#include "minigames/framework/mechanics/code_wheel.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

REGISTER_CLASS(CodeWheel, Component);
REGISTER_CLASS(CycleWheel, CodeWheel);

void CodeWheel::Describe(ClassInfo<CodeWheel>& info) {
  info.Field("ID", &CodeWheel::ID)
      .Field("currentIndex", &CodeWheel::currentIndex)
      .Field("finishIndex", &CodeWheel::finishIndex);
}

bool CodeWheel::IsHeldByHint() const { return Correct() && Puzzle::IsHintPlaying(); }

bool CodeWheel::DefersToHint() const {
  if (!IsHeldByHint()) return false;
  Puzzle::RepeatHint();
  return true;
}

void CodeWheel::ReportStep() const { Puzzle::ReportStep(ID, Correct()); }

void CodeWheel::ReportStep(Ref<MinigameObject> own) const {
  // An empty `own`, as before a first press, takes the ordinary route.
  if (!own || own == Puzzle::Current()) return ReportStep();
  // Not by SetStepDone, which would send the hand to a wheel that no longer shows.
  own->keypadSlots.at(ID).done = Correct();
}

// With 4 faces, 0 to 3 pass. An empty list refuses every index, so a validated wheel has at least
// one face.
void CodeWheel::RequireFaces(size_t count) const {
  for (const int index : {currentIndex, finishIndex}) {
    if (index < 0 || index >= static_cast<int>(count)) {
      throw ContentError(fmt::format("it has {} faces, so none is number {}", count, index));
    }
  }
}

void CycleWheel::Describe(ClassInfo<CycleWheel>& info) { info.Field("numbers", &CycleWheel::numbers); }

void CycleWheel::Click(const std::string& reactionId) {
  if (DefersToHint()) return;
  Puzzle::React(reactionId);
  Advance();
  // Reported after `Advance`, so that `Correct` judges the new face.
  ReportStep();
}

void CycleWheel::Advance() {
  // With 4 faces, 3 goes on to 0.
  currentIndex = Wrap(currentIndex + 1, static_cast<int>(numbers.size()));
  Puzzle::ShowOnly(numbers, currentIndex);
}
