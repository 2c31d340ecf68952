// TaskCondition: one thing that the player must do, such as dropping the key on the aquarium.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class ClassInfo;

enum class ConditionEvent {
  Clicked,
  Collected,
  Selected,
  Deselected,
  DroppedOn,
  StayInTime,
  StayOnMove,
  CompleteMiniGame,
  CompleteKeypad,
  OpenZoomZone,
  Shaken,
  MiniGameSkipped,
  IsInTime,
};

/// Something that the player did, in the terms of a condition.
struct Interaction {
  ConditionEvent event;
  std::string name;
  /// What it was dropped on or held over.
  std::optional<std::string> target;
};

/// Whether a step that is done or undone fires its reaction. A script that has shown the effect itself keeps it silent.
enum class Announce { Yes, No };

/// Content may write `["DroppedOn", ["Kljuc", "Aquarium"], "Unlocked"]`.
struct TaskCondition {
  static void Describe(ClassInfo<TaskCondition>& info);

  bool CheckCondition(const Interaction& interaction) const;
  /// Counts one matching interaction, and completes with the last.
  void CountDown(Announce announce);
  /// From now on one interaction is enough.
  void Undo(Announce announce);
  /// Back to how content wrote it.
  void Reset();

  ConditionEvent conditionEvent = ConditionEvent::Collected;
  /// The acting object, and for some events its target.
  std::vector<std::string> interactableNames{""};
  std::string reactionID;
  /// Matching interactions still needed.
  int amount = 1;
  /// Doing the same again undoes it.
  bool canBeUnfinished = false;
  bool showPointerHint = true;
  bool zoomCameraOnHint = true;
  bool completed = false;

 private:
  /// Noted before `amount` first changes.
  std::optional<int> authoredAmount;
};
