// A level's goals: collections of tasks that become active as the collections before them finish.
#pragma once

#include "engine/assets/asset.h"
#include "scene/tasks/task_condition.h"

class TaskCollection;

struct SingleTask {
  static void Describe(ClassInfo<SingleTask>& info);

  bool AreAllConditionFinished() const;
  /// Brings `isCompleted` up to date, and fires the reaction as it comes true.
  void CheckConditions();
  void ClearCompletion();

  std::string taskName = "Task Name";
  /// Where it is done, for the hints.
  std::string zoomZone;
  std::string reactionID;
  /// All of the conditions are needed, not just one.
  bool conditionLinkIsAnd = true;
  std::vector<TaskCondition> conditions = std::vector<TaskCondition>(1);
  bool isCompleted = false;
};

struct AutoFinishTasks {
  static void Describe(ClassInfo<AutoFinishTasks>& info);

  Ref<TaskCollection> autoFinishTask;
  /// It can still be played; only the hints pass over it.
  bool stayActive = false;
};

class TaskCollection : public Asset {
 public:
  static void Describe(ClassInfo<TaskCollection>& info);
  void Validate() override;

  bool AreDependantTasksFinished() const;
  /// Brings `isActive` and `isFinished` up to date with its tasks and dependencies.
  void CheckTasks();
  /// An automatic finish fires no reaction.
  void FinishTask(bool isAuto);
  /// As before the level's first play.
  void Reset();

  /// The asset's name, unless content gives another.
  std::string taskCollectionName;
  /// "Finish level" ends the level.
  std::string reactionID;
  std::vector<SingleTask> tasks;
  /// These fire their own reactions, but count towards nothing and use no item up.
  std::vector<TaskCondition> nonFlowConditions;
  /// What must be finished before this one is active: all of them, or any one.
  std::vector<Ref<TaskCollection>> dependentTasks;
  bool taskDependencyIsAnd = true;
  /// What this one makes needless when it finishes. The level must list those before it.
  std::vector<AutoFinishTasks> autoFinishTasks;
  int hintGroup = 0;
  bool skipHint = false;
  bool isActive = false;
  bool isFinished = false;

 private:
  void FinishAutoTasks();

  bool authoredSkipHint = false;
};
