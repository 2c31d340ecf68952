// Keypad: a code lock whose children are `KeypadSlot`s, each tapped on until it shows the right symbol.
#pragma once

#include "scene/interactables/interactable_object.h"

class KeypadSlot;

class Keypad : public InteractableObject {
 public:
  static void Describe(ClassInfo<Keypad>& info);
  void Validate() override;
  void OnStart() override;

  /// A slot has just come right. If all are, the keypad locks and reports.
  void Check();
  /// From now on only the first wrong slot takes taps, and the hand points at it.
  void ShowHint();
  void CompleteKeypad();

 private:
  /// The symbol that this character of `code` stands for.
  int GetIntFromString(size_t index) const;
  std::vector<Ref<KeypadSlot>> FindSlots() const;
  Ref<KeypadSlot> getFirstWrong() const;

  /// One character for each slot. "0" to "9" and "A" to "Z" count the symbols from the first; any other is the 27th.
  std::string code;

  std::vector<Ref<KeypadSlot>> slots;
  bool hintActive = false;
};
