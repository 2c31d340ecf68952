/*
 * Walks from hint group to collection to task to condition, taking the first open entry at each
 * level, and logs the gesture for the condition it reaches. A level with nothing open hands
 * control back to the one above, which looks again. OnFrame watches the current condition; once it
 * is completed, the task and collection flags are brought up to date and the walk resumes from the
 * task. The current pointers and `lisenConditionCompleted` carry this state between frames.
 */
#include "level/hints/hint_controller.h"

#include "engine/assets/describe.h"
#include "level/single_level.h"
#include "scene/tasks/single_level_controller.h"
#include "scene/tasks/task_collection.h"
#include "scene/tasks/task_condition.h"

REGISTER_CLASS(HintController, Component);

namespace {

// Without a level the list is empty, so callers can loop over it without a check.
std::vector<Ref<TaskCollection>> Collections() {
  const Ref<SingleLevel> level = SingleLevelController::instance->level;
  return level ? level->taskCollection : std::vector<Ref<TaskCollection>>();
}

const char* IsNone(const void* pointer) { return pointer ? "False" : "True"; }

// Inactive collections are passed over, so a group can count as done while one of them is
// unfinished.
Ref<TaskCollection> GetFirstUncompletedTaskCollection(const std::vector<Ref<TaskCollection>>& group) {
  Log::Info("HINT GetFirstUncompletedTaskCollection");
  const auto open = std::ranges::find_if(group, [](auto entry) { return entry->isActive && !entry->isFinished; });
  Log::Info("HINT vracam {}", open == group.end() ? "null" : (*open)->taskCollectionName);
  return open == group.end() ? nullptr : *open;
}

SingleTask* GetFirstUncompletedTask(TaskCollection& collection) {
  Log::Info("HINT GetFirstUncompletedTask");
  const auto open = std::ranges::find(collection.tasks, false, &SingleTask::isCompleted);
  SingleTask* task = collection.isFinished || open == collection.tasks.end() ? nullptr : &*open;
  Log::Info("HINT vracam {}", task ? task->taskName : "null");
  return task;
}

// The task's own verdict outranks the scan: if it counts as finished, the result is null even when
// a single condition is still open.
TaskCondition* GetFirstUncompletedCondition(SingleTask& task) {
  Log::Info("HINT GetFirstUncompletedCondition");
  if (task.isCompleted) return nullptr;
  Log::Info("HINT {} conditionLinkIs {}", task.taskName, task.conditionLinkIsAnd ? "AND" : "OR");
  const auto open = std::ranges::find(task.conditions, false, &TaskCondition::completed);
  return task.AreAllConditionFinished() || open == task.conditions.end() ? nullptr : &*open;
}

const char* GestureName(ConditionEvent event) {
  switch (event) {
    case ConditionEvent::Clicked:
    case ConditionEvent::Collected:
    case ConditionEvent::Selected:
    case ConditionEvent::Deselected:
    case ConditionEvent::OpenZoomZone:
      return "Click";
    case ConditionEvent::DroppedOn:
      return "Drop";
    case ConditionEvent::StayInTime:
      return "StayInTime";
    case ConditionEvent::StayOnMove:
      return "StayOnMove";
    // Other events log no gesture, but their condition is still watched for completion.
    default:
      return nullptr;
  }
}

}  // namespace

void HintController::Describe(ClassInfo<HintController>& info) {
  info.Operation("ShowHint", &HintController::ShowHint)
      .Operation("SetHintGroupDone", &HintController::SetHintGroupDone);
}

void HintController::OnStart() { GetLastTaskGroupIndex(); }

// The highest group starts from 0, so a level without collections ends up with 0 and ShowHint then
// reports that group 0 does not exist.
void HintController::GetLastTaskGroupIndex() {
  for (const Ref<TaskCollection> collection : Collections()) {
    lastTaskGropIndex = std::max(lastTaskGropIndex, collection->hintGroup);
  }
}

void HintController::OnFrame() {
  // The flag is raised only together with a non-null condition, which is why the pointer can be
  // followed here without a check.
  if (!lisenConditionCompleted || !currentCondition->completed) return;
  lisenConditionCompleted = false;
  Log::Info("HINT Condition completed");
  // Must precede the walk, which reads these flags when it climbs to the next task or collection.
  RefreshComleted();
  ShowHintForSingleTask();
}

void HintController::ShowHint() {
  Log::Info("HINT ShowHint");
  if (currentTaskGroupIndex > lastTaskGropIndex) return Log::Info("HINT <color=blue>AllTasksDone</color>");
  currentTaskGroup = GetTaskGroupWithIndex(currentTaskGroupIndex);
  if (currentTaskGroup.empty()) return Log::Error("No HintGroup with index {}", currentTaskGroupIndex);
  ShowHintForCurrentTaskGroup();
}

void HintController::SetHintGroupDone(int groupID) {
  Log::Info("HINT SetHintGroupDone:{}", groupID);
  // Progress never goes back: at index 3, a call with 1 leaves 3 and a call with 5 gives 5.
  currentTaskGroupIndex = std::max(currentTaskGroupIndex, groupID);
}

std::vector<Ref<TaskCollection>> HintController::GetTaskGroupWithIndex(int index) const {
  Log::Info("HINT GetTaskGroupWithIndex {}", index);
  std::vector<Ref<TaskCollection>> group;
  for (const Ref<TaskCollection> collection : Collections()) {
    if (collection->hintGroup != index) continue;
    // Only direct dependencies are added, ahead of their collection so that they are hinted first.
    // One shared by two collections appears twice, which does not change which open entry is found
    // first.
    for (const Ref<TaskCollection> needed : collection->dependentTasks) {
      if (needed->hintGroup != index && !needed->isFinished) group.push_back(needed);
    }
    group.push_back(collection);
  }
  return group;
}

void HintController::ShowHintForCurrentTaskGroup() {
  const Ref<TaskCollection> next = GetFirstUncompletedTaskCollection(currentTaskGroup);
  // Meeting the same collection again ends the walk. Otherwise one whose tasks are all completed
  // but which is not marked finished would send control back and forth between the two levels
  // without end.
  if (next && next == currentTaskCollection) return Log::Error("UZEO ISTI TASK COLLECTION");
  currentTaskCollection = next;
  lisenConditionCompleted = false;
  if (next) return ShowHintForCurrentTaskCollection();
  Log::Info("<color=red>CurrentTaskCollection null</color>");
  // Only the index advances here; the next group is hinted at the next ShowHint.
  ++currentTaskGroupIndex;
  Log::Info("HINT <color=green>HintFinished</color>");
}

void HintController::ShowHintForCurrentTaskCollection() {
  SingleTask* const next = GetFirstUncompletedTask(*currentTaskCollection);
  if (next && next == currentTask) return Log::Error("UZEO ISTI TASK");
  currentTask = next;
  lisenConditionCompleted = false;
  Log::Info("HINT ShowHintForTaskCollection currentTask {}", IsNone(next));
  if (next) return ShowHintForSingleTask();
  Log::Info("<color=red>CurrentTask null</color>");
  ShowHintForCurrentTaskGroup();
}

void HintController::ShowHintForSingleTask() {
  TaskCondition* const next = GetFirstUncompletedCondition(*currentTask);
  if (next && next == currentCondition) return Log::Error("UZEO ISTI CONDITION");
  currentCondition = next;
  // Watching starts before the gesture is logged, and stops if the task has no open condition
  // left.
  lisenConditionCompleted = next != nullptr;
  Log::Info("HINT ShowHintForSingleTask currentCondition{}", IsNone(next));
  if (next) return ShowHintForCondition();
  Log::Info("<color=red>CurrentCondition null</color>");
  ShowHintForCurrentTaskCollection();
}

void HintController::ShowHintForCondition() {
  Log::Info("HINT ShowHintForCondition currentCondition==null False");
  if (const char* gesture = GestureName(currentCondition->conditionEvent)) Log::Info("HINT Show{}Hint", gesture);
}

// Relies on the current task and collection being set, which holds while a condition is being
// watched.
void HintController::RefreshComleted() {
  currentTask->isCompleted = currentTask->AreAllConditionFinished();
  if (std::ranges::all_of(currentTaskCollection->tasks, &SingleTask::isCompleted)) {
    currentTaskCollection->FinishTask(false);
  } else {
    currentTaskCollection->isFinished = false;
  }
}
