// KeypadSlot: one window of a code keypad. Each tap slides its next symbol in.
#pragma once

#include "engine/assets/actions.h"
#include "scene/interactables/clickable_object.h"

/// Its parent carries the `Keypad`, and its first child holds the symbols.
class KeypadSlot : public ClickableObject {
 public:
  static void Describe(ClassInfo<KeypadSlot>& info);
  void OnStart() override { SetKeypadSlot(); }
  void OnFrame() override;
  void InteractableClicked(Vec3 mousePos) override;

  void Click();
  void SetCorrectIndex(int index);
  bool getCorrect() const { return currentIndex == correctIndex; }

  int correctIndex = -1;
  int currentIndex = 0;

 private:
  void SetKeypadSlot();
  void Move();
  void CheckIfDone();
  int SymbolCount() const { return static_cast<int>(elements.size()); }

  /// Where a symbol comes in, and where it rests.
  Ref<SceneObject> startPos, endPos;
  /// For its sound.
  Actions onClick;

  std::vector<Ref<SceneObject>> elements;
  /// The symbol that shows or slides in; it follows `currentIndex` one by one.
  int animatingIndex = 0;
  bool moving = false;
};
