// MinigameObject: stands for one puzzle in the level's tasks and in the help, and holds the steps of its hint.
#pragma once

#include "scene/interactables/interactable_object.h"

class ReadContext;
class Value;

class MinigameObject : public InteractableObject {
 public:
  /// One step of the hint. Content may write just the name of the object.
  struct KeypadSlot {
    static void Describe(ClassInfo<KeypadSlot>& info);
    void ReadFrom(const Value& value, ReadContext& context);

    /// What the hand taps.
    Ref<SceneObject> position;
    bool done = false;
  };

  static void Describe(ClassInfo<MinigameObject>& info);
  void OnEnable() override;
  void OnDisable() override;

  /// Makes available a mini-game that content wrote with `isActive` off.
  void EnableMiniGame();
  void SetStepDone(int step, bool done);
  /// Points the hand at the first step that is not done, and keeps it moving on until all are.
  void ShowHint();
  void RepeatKeypadHint();
  bool isHintPlaying() const { return hintPlaying; }

  /// It is hinted step by step instead of being offered for skipping.
  bool keypadHint = false;
  /// It lies in the room itself, not in a zoom zone.
  bool isInScene = false;
  std::vector<KeypadSlot> keypadSlots;

 private:
  /// The in-level screen asks for it when it comes.
  void DeferOpening() const;

  bool registerOnEnable = false;
  bool hintPlaying = false;
};
