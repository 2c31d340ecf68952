// The order in which a level's conditions are asked whether an interaction is theirs.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "scene/tasks/task_condition.h"

class TaskCollection;

struct ConditionMatch {
  explicit operator bool() const { return condition != nullptr; }

  TaskCondition* condition = nullptr;
  bool isNonFlow = false;
};

enum class ConditionScan {
  /// Conditions still to be met, in the collections and tasks that are being played.
  Open,
  /// Those, and the ones beside them that can be undone.
  OpenOrUndoable,
  /// Conditions that can be undone, wherever they are.
  Undoable,
};

/// The first match, collection by collection: in its tasks, then, unless `inTasksOnly`, outside its flow.
ConditionMatch FindCondition(const std::vector<Ref<TaskCollection>>& collections, const Interaction& interaction,
                             ConditionScan scan, bool inTasksOnly = false);
