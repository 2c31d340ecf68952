/*
 * Works out how far the level has come, from conditions up to tasks and from tasks up to
 * collections. CheckConditions must run on a collection's tasks before CheckTasks, which reads
 * only the stored isCompleted flags. Reactions fire as a flag turns true, so checking again
 * without a change fires nothing. A collection that is done also closes others through
 * FinishAutoTasks, writing straight into their state.
 */
#include "scene/tasks/task_collection.h"

#include "engine/assets/describe.h"
#include "level/hints/hint_hand_controller.h"
#include "level/hints/hint_manager.h"
#include "scene/reactions/reaction_controller.h"

namespace {

template <class List, class Test>
bool AllOrAny(bool all, const List& list, Test test) {
  // An empty list passes as all but fails as any, so with no dependencies
  // AreDependantTasksFinished simply returns taskDependencyIsAnd.
  return all ? std::ranges::all_of(list, test) : std::ranges::any_of(list, test);
}

}  // namespace

REGISTER_CLASS(TaskCollection, Asset);

void SingleTask::Describe(ClassInfo<SingleTask>& info) {
  info.Field("conditions", &SingleTask::conditions)
      .Field("zoomZone", &SingleTask::zoomZone)
      .Field("reactionID", &SingleTask::reactionID)
      .Field("conditionLinkIsAnd", &SingleTask::conditionLinkIsAnd)
      .Field("taskName", &SingleTask::taskName);
}

bool SingleTask::AreAllConditionFinished() const {
  return AllOrAny(conditionLinkIsAnd, conditions, &TaskCondition::completed);
}

void SingleTask::CheckConditions() {
  // The flag also falls back to false here once a condition has been undone, so completing the
  // task again fires its reaction again.
  const bool wasCompleted = std::exchange(isCompleted, AreAllConditionFinished());
  if (wasCompleted || !isCompleted) return;
  Log::Info("conditions are ok");
  if (ReactionController::instance) {
    ReactionController::instance->InvokeReaction(reactionID);
  } else if (HintManager::instance) {
    HintManager::instance->TasksChanged(false);
  }
}

void SingleTask::ClearCompletion() {
  isCompleted = false;
  for (TaskCondition& condition : conditions) condition.completed = false;
}

void AutoFinishTasks::Describe(ClassInfo<AutoFinishTasks>& info) {
  info.Field("autoFinishTask", &AutoFinishTasks::autoFinishTask).Field("stayActive", &AutoFinishTasks::stayActive);
}

void TaskCollection::Describe(ClassInfo<TaskCollection>& info) {
  info.Field("taskCollectionName", &TaskCollection::taskCollectionName)
      .Field("reactionID", &TaskCollection::reactionID)
      .Field("tasks", &TaskCollection::tasks)
      .Field("nonFlowConditions", &TaskCollection::nonFlowConditions)
      .Field("dependentTasks", &TaskCollection::dependentTasks)
      .Field("taskDependencyIsAnd", &TaskCollection::taskDependencyIsAnd)
      .Field("autoFinishTasks", &TaskCollection::autoFinishTasks)
      .Field("hintGroup", &TaskCollection::hintGroup)
      .Field("skipHint", &TaskCollection::skipHint);
}

void TaskCollection::Validate() {
  if (taskCollectionName.empty()) taskCollectionName = name;
  // Kept because another collection's FinishAutoTasks may set skipHint during play, and Reset has
  // to bring the content's value back.
  authoredSkipHint = skipHint;
}

bool TaskCollection::AreDependantTasksFinished() const {
  return AllOrAny(taskDependencyIsAnd, dependentTasks, [](Ref<TaskCollection> other) { return other->isFinished; });
}

void TaskCollection::CheckTasks() {
  // Without tasks a collection serves as a junction that finishes as soon as its dependencies
  // allow.
  if (tasks.empty()) {
    if (!AreDependantTasksFinished()) return;
    FinishAutoTasks();
    FinishTask(false);
  } else if (std::ranges::all_of(tasks, &SingleTask::isCompleted)) {
    FinishTask(false);
    FinishAutoTasks();
    isActive = false;
  } else {
    // Undoing a condition reopens a collection that had finished.
    isFinished = false;
    isActive = AreDependantTasksFinished();
  }
}

void TaskCollection::FinishTask(bool isAuto) {
  // The flag is set before the reaction is invoked, so a repeated or nested call ends here.
  if (std::exchange(isFinished, true)) return;
  Log::Info("Finished!");
  if (!isAuto && ReactionController::instance) ReactionController::instance->InvokeReaction(reactionID);
  if (HintHandController::instance) HintHandController::instance->ResetHintRepeatCounter();
}

void TaskCollection::FinishAutoTasks() {
  for (const auto& [needless, stayActive] : autoFinishTasks) {
    if (!needless) continue;
    needless->skipHint = true;
    if (stayActive) continue;
    needless->FinishTask(true);
    needless->isActive = false;
    // With its tasks cleared, the needless one turns unfinished at its next CheckTasks, so this
    // loop has to finish it again later in the same pass.
    for (SingleTask& task : needless->tasks) task.ClearCompletion();
  }
}

void TaskCollection::Reset() {
  isActive = true;
  isFinished = false;
  skipHint = authoredSkipHint;
  for (SingleTask& task : tasks) {
    task.isCompleted = false;
    for (TaskCondition& condition : task.conditions) condition.Reset();
  }
  for (TaskCondition& condition : nonFlowConditions) condition.Reset();
}
