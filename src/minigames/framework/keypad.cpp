/*
 * Checks a code lock of child slots against a string from content. On start each slot is told
 * which symbol is right for it; after that, Check() looks for the first slot still wrong and,
 * finding none, shuts the slots and raises the completion events. While a hint runs, Check() also
 * moves it on to the next wrong slot.
 */
#include "minigames/framework/keypad.h"

#include "engine/assets/describe.h"
#include "level/hints/hint_hand_controller.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/keypad_slot.h"
#include "scene/reactions/reaction_controller.h"

REGISTER_CLASS(Keypad, InteractableObject);

void Keypad::Describe(ClassInfo<Keypad>& info) {
  info.Field("code", &Keypad::code);
  info.Operation("ShowHint", &Keypad::ShowHint).Operation("CompleteKeypad", &Keypad::CompleteKeypad);
}

void Keypad::Validate() {
  if (code.size() < FindSlots().size()) throw ContentError("\"code\" needs a character for each slot");
}

// '7' gives 7, while 'C', 'c' and '2' give 2, since digits and letters count from the same zero;
// '-' gives 26.
int Keypad::GetIntFromString(size_t index) const {
  const char character = code.at(index);
  constexpr int kAfterTheLetters = 26;
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'Z') return character - 'A';
  if (character >= 'a' && character <= 'z') return character - 'a';
  return kAfterTheLetters;
}

void Keypad::OnStart() {
  slots = FindSlots();
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetCorrectIndex(GetIntFromString(i));
}

// Children that are no slots are passed over, so the second character belongs to the second slot,
// not to the second child.
std::vector<Ref<KeypadSlot>> Keypad::FindSlots() const {
  std::vector<Ref<KeypadSlot>> found;
  for (const auto child : object->Children()) {
    if (const auto slot = child->Get<KeypadSlot>()) found.push_back(slot);
  }
  return found;
}

Ref<KeypadSlot> Keypad::getFirstWrong() const {
  for (const auto slot : slots) {
    if (!slot->getCorrect()) return slot;
  }
  return {};
}

void Keypad::Check() {
  // This comes before the early return, as the slot that the hint pointed at may now be right
  // while another is still wrong.
  if (hintActive) ShowHint();
  if (getFirstWrong()) return;
  Log::Info("<color=green>Code is correct</color>");
  for (const auto slot : slots) slot->isActive = false;
  CompleteKeypad();
  ReactionController::instance->keypadCurrentEvent.Raise(GetInteractableName(), slots);
}

void Keypad::CompleteKeypad() { InteractableObjectEvents::instance->completeKeypad.Raise(this); }

void Keypad::ShowHint() {
  const auto wrong = getFirstWrong();
  // With none wrong, `wrong` is empty and this shuts the slots.
  for (const auto slot : slots) slot->isActive = slot == wrong;
  hintActive = static_cast<bool>(wrong);
  HintHandController& hand = *HintHandController::instance;
  hand.StopAllRoutines();
  if (!wrong) return Log::Info("<color=blue>Keypad hint done!</color>");
  Log::Info("Show pointer on slot = {}", wrong->object->name);
  hand.Run(hand.HandCollectedAnimation(wrong->object->Child(0)->Position()));
}
