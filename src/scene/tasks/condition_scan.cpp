/*
 * Searches task collections in order for the first condition that accepts an interaction.
 * FindCondition picks the collections and tasks to look in, and FirstMatch filters and tests their
 * conditions. The result points into the collection's own data, so callers change the real
 * condition through it, and must not keep it once those lists are altered.
 */
#include "scene/tasks/condition_scan.h"

#include "engine/core/log.h"
#include "scene/tasks/task_collection.h"

namespace {

/// Traces the search for a drop to undo: 2 for a condition that names no target, 3 for a match, 4 for none.
void TraceUndo(const TaskCondition& condition, bool matches) {
  Log::Debug("CheckAndUndoneCondition {}", condition.interactableNames.size() < 2 ? 2 : matches ? 3 : 4);
}

TaskCondition* FirstMatch(std::vector<TaskCondition>& conditions, const Interaction& interaction, ConditionScan scan) {
  for (TaskCondition& condition : conditions) {
    // A completed condition that can be undone is skipped by Open and tested by the other two
    // scans; an uncompleted one is skipped only by Undoable.
    const bool wanted = condition.completed ? condition.canBeUnfinished && scan != ConditionScan::Open
                                            : scan != ConditionScan::Undoable;
    if (!wanted) continue;
    const bool matches = condition.CheckCondition(interaction);
    if (scan == ConditionScan::Undoable && interaction.target) TraceUndo(condition, matches);
    if (matches) return &condition;
  }
  return nullptr;
}

}  // namespace

ConditionMatch FindCondition(const std::vector<Ref<TaskCollection>>& collections, const Interaction& interaction,
                             ConditionScan scan, bool inTasksOnly) {
  const bool everywhere = scan == ConditionScan::Undoable;
  for (const Ref<TaskCollection> collection : collections) {
    // An Undoable scan ignores this limit, so a step can be taken back even in a finished
    // collection.
    if (!everywhere && (!collection->isActive || collection->isFinished)) continue;
    for (SingleTask& task : collection->tasks) {
      if (!everywhere && task.isCompleted) continue;
      if (auto* match = FirstMatch(task.conditions, interaction, scan)) return {match, false};
    }
    if (inTasksOnly) continue;
    if (auto* match = FirstMatch(collection->nonFlowConditions, interaction, scan)) return {match, true};
  }
  return {};
}
