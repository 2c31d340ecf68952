// HintManager: decides what a hint shows and what it costs, and carries the buttons that skip a level or a puzzle.
//
// Hints are paid by group: the first that reaches a task collection of a new group costs one, the rest of that group
// are free.
#pragma once

#include <optional>

#include "engine/core/component.h"

class SingleLevel;
class TaskCollection;
struct SingleTask;
struct TaskCondition;

class HintManager : public Component {
 public:
  enum class HintBlockReason { MouseDown, DialogOpen, Default };

  static void Describe(ClassInfo<HintManager>& info);
  static inline Instance<HintManager> instance;

  void OnCreate() override;
  void OnStart() override;
  /// For each level, once its content is in.
  void Setup();

  void HintButtonClicked();
  void SkipButtonClicked();
  void SkipMiniGameClicked();

  /// Shows the next open condition. One of another group is shown only with `checkForNewGroup`, which pays for it, or
  /// in the tutorial, which is free.
  /// True when the hint showed something.
  bool FindNextCondition(bool checkForNewGroup, bool tutorialActive);
  void FindNextConditionFromBlockedHint();
  /// A postponed hint was paid for only once it shows something; this ends that wait.
  void SettlePostponedHint(bool shown);
  /// The postponed hint is called off before it showed: nothing is paid, and its group closes again.
  /// True when there was such a hint.
  bool CancelPostponedHint();
  void TasksChanged(bool tutorial) { FindNextCondition(false, tutorial); }
  void RepeatHint(bool tutorial);
  /// Glides the camera to the zone's spot or, with no zone given, to the last of the names.
  void CheckIfVisible(const std::vector<std::string>& interactableNames, const std::string& zoomZone, bool isDrag,
                      bool forceDontZoom);

  // The hand is held back while there is any reason to.
  void StopAndHoldHint(HintBlockReason reason);
  void RemoveBlockReason(HintBlockReason reason);
  void AllowHint();
  bool IsHintEnabled() const { return hintEnabled; }

  std::string GetActiveZone() const;
  bool IsFinishLevelNext() const;
  /// The next group to be paid for holds a puzzle.
  bool IsMiniGameNext() const;
  bool HasUnfinishedTasksInActiveGroup() const;

 private:
  /// A task or condition that is still to do, with what holds it. Not to be kept.
  struct Step {
    TaskCollection* collection;
    SingleTask* task;
    TaskCondition* condition = nullptr;
  };

  std::vector<Step> OpenTasks() const;
  std::vector<Step> OpenConditions() const;
  std::optional<Step> NextCondition() const;
  /// False when the hand has no gesture for it.
  bool Show(const Step& step, bool evenBehindMenu);
  void ShowHintForZoomZone(const std::string& zoomZone);
  bool ShowStandardHintForCondition(const TaskCondition& condition);
  void SetActiveGroup(int group);
  void PayForGroup() const;

  Ref<SingleLevel> currentLevel;
  /// The group that is paid for; -1 for none.
  int activeHintGroup = -1;
  bool hintEnabled = true;
  /// Whether the last search was the tutorial's.
  bool isHintForTutorialActive = false;
  /// A group opened while the hand was held back; it is paid for when its hint shows.
  bool paymentPostponed = false;
  /// The group that was open before it, open again if the postponed hint is called off.
  int groupBeforePostponed = -1;
  /// One entry for each hold.
  std::vector<HintBlockReason> blockReasons;
};
