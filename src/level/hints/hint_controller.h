// HintController: a hint that is only written to the log. It walks the level's tasks group by group, names the gesture
// for the first open condition, and moves on by itself when the player has made it.
#pragma once

#include "engine/core/component.h"

class TaskCollection;
struct SingleTask;
struct TaskCondition;

class HintController : public Component {
 public:
  static void Describe(ClassInfo<HintController>& info);

  void OnStart() override;
  void OnFrame() override;

  void ShowHint();
  void SetHintGroupDone(int groupID);

 private:
  /// The group's collections, each after the unfinished ones of other groups that it waits for.
  std::vector<Ref<TaskCollection>> GetTaskGroupWithIndex(int index) const;
  void GetLastTaskGroupIndex();
  void ShowHintForCurrentTaskGroup();
  void ShowHintForCurrentTaskCollection();
  void ShowHintForSingleTask();
  void ShowHintForCondition();
  void RefreshComleted();

  int lastTaskGropIndex = 0;
  int currentTaskGroupIndex = 0;
  std::vector<Ref<TaskCollection>> currentTaskGroup;
  Ref<TaskCollection> currentTaskCollection;
  // These lie in task collections, which last the whole run and keep their shape.
  SingleTask* currentTask = nullptr;
  TaskCondition* currentCondition = nullptr;
  bool lisenConditionCompleted = false;
};
