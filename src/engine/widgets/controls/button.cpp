/*
 * Turns pointer and key events into actions, raising `onRelease` only after a press that raised
 * `onPress`.
 */
#include "engine/widgets/controls/button.h"

#include <utility>

#include "engine/assets/describe.h"

REGISTER_CLASS(Button, Control);

void Button::Describe(ClassInfo<Button>& info) {
  info.Field("onClick", &Button::onClick)
      .Field("onPress", &Button::onPress)
      .Field("onRelease", &Button::onRelease)
      .Operation("Click", &Button::Click);
}

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  held = IsInteractable();
  if (held) onPress.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  // Tests the flag and not IsInteractable, so a button made non-interactable while held still
  // raises its release.
  if (std::exchange(held, false)) onRelease.Raise();
}

void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}
