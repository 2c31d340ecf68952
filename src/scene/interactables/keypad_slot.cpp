/*
 * Counts taps at once and lets the picture catch up. `currentIndex` is the symbol the player has
 * chosen, and `animatingIndex` follows it one slide at a time. A tap during a slide only moves the
 * first, and the end of each slide starts the next until the two agree.
 */
#include "scene/interactables/keypad_slot.h"

#include "engine/assets/describe.h"
#include "minigames/framework/keypad.h"

namespace {

/// Units a second.
constexpr float kSlideSpeed = 13;

}  // namespace

REGISTER_CLASS(KeypadSlot, ClickableObject);

void KeypadSlot::Describe(ClassInfo<KeypadSlot>& info) {
  info.Field("startPos", &KeypadSlot::startPos)
      .Field("endPos", &KeypadSlot::endPos)
      .Field("onClick", &KeypadSlot::onClick)
      .Field("currentIndex", &KeypadSlot::currentIndex);
  info.Operation("Click", &KeypadSlot::Click);
}

void KeypadSlot::SetKeypadSlot() {
  elements = object->Child(0)->Children();
  if (elements.empty()) return;
  // Wrapping brings a start index from content into range: with 10 symbols, 12 becomes 2.
  animatingIndex = currentIndex = Wrap(currentIndex, SymbolCount());
  for (int i = 0; i < SymbolCount(); ++i) elements[i]->SetActive(i == currentIndex);
}

void KeypadSlot::SetCorrectIndex(int index) { correctIndex = index; }

void KeypadSlot::InteractableClicked(Vec3 mousePos) {
  ClickableObject::InteractableClicked(mousePos);
  Click();
}

void KeypadSlot::Click() {
  if (elements.empty()) return;
  onClick.Raise();
  currentIndex = Wrap(currentIndex + 1, SymbolCount());
  // Judged by the chosen index, so the keypad is checked at the tap and not when the slide ends.
  // The default `correctIndex` of -1 matches no symbol.
  if (getCorrect()) object->Parent()->Get<Keypad>()->Check();
  if (!moving) Move();
}

void KeypadSlot::Move() {
  // With a single symbol the index wraps back to itself, so nothing slides.
  moving = animatingIndex != currentIndex;
  if (!moving) return;
  const Ref<SceneObject> outgoing = elements.at(animatingIndex);
  animatingIndex = Wrap(animatingIndex + 1, SymbolCount());
  const Ref<SceneObject> incoming = elements.at(animatingIndex);
  incoming->SetPosition(startPos->Position());
  incoming->SetActive(true);
  // So that it is pushed along.
  outgoing->SetParent(incoming);
}

void KeypadSlot::OnFrame() {
  if (!moving) return;
  const Ref<SceneObject> incoming = elements.at(animatingIndex);
  const Vec3 rest = endPos->Position();
  const Vec3 next = MoveTowards(incoming->Position(), rest, kSlideSpeed * Clock::Delta());
  incoming->SetPosition(next);
  if (next == rest) CheckIfDone();
}

void KeypadSlot::CheckIfDone() {
  const Ref<SceneObject> outgoing = elements.at(Wrap(animatingIndex - 1, SymbolCount()));
  // Must come before the next move: with two symbols the outgoing one is the next to come in, and
  // would otherwise still be a child of the symbol it has to push.
  outgoing->SetParent(object->Child(0));
  outgoing->SetActive(false);
  Move();
}
