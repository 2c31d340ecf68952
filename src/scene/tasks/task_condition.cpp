/*
 * Matches a player's interaction against one condition and keeps its countdown. CheckCondition
 * only compares; the caller then picks CountDown or Undo, since neither looks at the event or the
 * completed flag itself.
 */
#include "scene/tasks/task_condition.h"

#include "engine/assets/describe.h"
#include "scene/reactions/reaction_controller.h"

void TaskCondition::Describe(ClassInfo<TaskCondition>& info) {
  info.Field("conditionEvent", &TaskCondition::conditionEvent)
      .Field("interactableNames", &TaskCondition::interactableNames)
      .Field("reactionID", &TaskCondition::reactionID)
      .Field("amount", &TaskCondition::amount)
      .Field("canBeUnfinished", &TaskCondition::canBeUnfinished)
      .Field("showPointerHint", &TaskCondition::showPointerHint)
      .Field("zoomCameraOnHint", &TaskCondition::zoomCameraOnHint);
}

bool TaskCondition::CheckCondition(const Interaction& interaction) const {
  const auto& names = interactableNames;
  if (interaction.event != conditionEvent || names.empty() || names[0] != interaction.name) return false;
  // With the names Kljuc and Aquarium, a drop on Aquarium matches and one on another target does
  // not; an interaction without a target matches on the first name alone.
  return !interaction.target || (names.size() > 1 && names[1] == *interaction.target);
}

void TaskCondition::CountDown(Announce announce) {
  if (!authoredAmount) authoredAmount = amount;
  // An amount of 3 goes to 2, then 1, and completes on the third call; 0 or 1 completes on the
  // first.
  if (--amount > 0) return;
  Log::Info("{}", announce == Announce::Yes ? "ExecuteNormalActions" : "ExecuteFakeActions");
  completed = true;
  if (announce == Announce::Yes && ReactionController::instance) {
    ReactionController::instance->InvokeReaction(reactionID, CompletionType::Normal);
  }
}

void TaskCondition::Undo(Announce announce) {
  Log::Info("{}", announce == Announce::Yes ? "ExecuteUndoneActions" : "ExecuteUndoneFakeActions");
  amount = 1;
  completed = false;
  if (announce == Announce::Yes && ReactionController::instance) {
    ReactionController::instance->InvokeReaction(reactionID, CompletionType::Undone);
  }
}

void TaskCondition::Reset() {
  // If CountDown never ran, no value was noted and amount stays as it is.
  amount = authoredAmount.value_or(amount);
  completed = false;
}
