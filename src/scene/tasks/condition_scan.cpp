#include "scene/tasks/condition_scan.h"

#include "scene/tasks/task_collection.h"

namespace {

TaskCondition* FirstMatch(std::vector<TaskCondition>& conditions, const Interaction& interaction, ConditionScan scan) {
  for (TaskCondition& condition : conditions) {
    const bool wanted = condition.completed ? condition.canBeUnfinished && scan != ConditionScan::Open
                                            : scan != ConditionScan::Undoable;
    if (wanted && condition.CheckCondition(interaction)) return &condition;
  }
  return nullptr;
}

}  // namespace

ConditionMatch FindCondition(const std::vector<Ref<TaskCollection>>& collections, const Interaction& interaction,
                             ConditionScan scan) {
  const bool everywhere = scan == ConditionScan::Undoable;
  for (const Ref<TaskCollection> collection : collections) {
    if (!everywhere && (!collection->isActive || collection->isFinished)) continue;
    for (SingleTask& task : collection->tasks) {
      if (!everywhere && task.isCompleted) continue;
      if (auto* match = FirstMatch(task.conditions, interaction, scan)) return {match, false};
    }
    if (auto* match = FirstMatch(collection->nonFlowConditions, interaction, scan)) return {match, true};
  }
  return {};
}
