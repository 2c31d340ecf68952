// ReactionController: the bus on which a level hears of each step that was done, by its reaction id.
#pragma once

#include "engine/assets/actions.h"
#include "engine/core/component.h"

class KeypadSlot;

enum class CompletionType {
  Normal,
  /// The hint for that step is about to show.
  BeforeHint,
  Undone,
  /// Feedback that is no progress.
  Simulation,
};

/// It also hosts the routines of all reaction objects, so that hiding one does not cut its actions short.
class ReactionController : public Component {
 public:
  using ReactionEvent = Event<const std::string&, CompletionType>;
  using KeypadCurrentEvent = Event<const std::string&, const std::vector<Ref<KeypadSlot>>&>;

  static void Describe(ClassInfo<ReactionController>& info);
  void OnCreate() override;

  /// The usual way to fire. An empty id raises nothing.
  void InvokeReaction(const std::string& reactionId, CompletionType completionType = CompletionType::Normal);
  /// Subscribes the reaction objects of the level that has just loaded.
  void FindInInteractables();
  /// In the tutorial, has the next hint shown once the reactions to that id have played out.
  void CalculateAndInvokeTaskChanged(const std::string& reactionId);
  /// Whether the tutorial is on, which it also notes in `Constants::tutorialActive`.
  bool CheckForHint();

  static inline Instance<ReactionController> instance;

  /// Raising it directly leaves the tutorial's hint alone.
  ReactionEvent hint;
  /// A keypad was solved: its name and its slots.
  KeypadCurrentEvent keypadCurrentEvent;

 private:
  void InvokeNormal(const std::string& reactionId) { InvokeReaction(reactionId); }
  void ScheduleHint();

  /// Holds the reaction objects that serve every level.
  Ref<SceneObject> defaultReactionsHolder;
  /// Content's own listeners, which get the reaction's id and the keypad's name.
  TextActions boundToHint, boundToKeypad;
  double nextHintTime = 0;
};
