/*
 * Works out from pointer state, focus, groups and its own flag whether a control can be used and
 * which tint it shows.
 */
#include "engine/widgets/controls/control.h"

#include "engine/assets/describe.h"
#include "engine/widgets/group.h"

REGISTER_CLASS(Control, Widget);

void Control::Describe(ClassInfo<Control>& info) {
  info.Field("interactable", &Control::interactable)
      .Field("navigable", &Control::navigable)
      .Field("hoverColor", &Control::hoverColor)
      .Field("pressedColor", &Control::pressedColor)
      .Field("disabledColor", &Control::disabledColor)
      .Operation("SetInteractable", &Control::SetInteractable)
      .Operation("Select", &Control::Select);
}

void Control::OnDisable() {
  entry.Leave();
  // The exit and the up may not reach a disabled control, so a later enable must not start from an
  // old hover.
  hovered = pressed = false;
}

bool Control::IsInteractable() const {
  for (Ref<SceneObject> above = object; above; above = above->Parent()) {
    if (const Ref<Group> group = above->Get<Group>(); group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsLive();
}

Color Control::Tint() const {
  // Only its own flag brings the disabled colour; a group that is not interactable just takes away
  // the highlight.
  if (!interactable) return disabledColor;
  const bool focused = Focus::IsByKeys() && Focus::Selected() == object;
  if ((!hovered && !focused) || !IsInteractable()) return {};
  return pressed ? pressedColor : hoverColor;
}
