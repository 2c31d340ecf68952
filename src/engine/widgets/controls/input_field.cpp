/*
 * Rebuilds the label from `text` in OnFrame, and edits `text` while the field is interactable and
 * has the focus.
 */
#include "engine/widgets/controls/input_field.h"

#include <utility>

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(InputField, Control);

void InputField::Describe(ClassInfo<InputField>& info) {
  info.Field("text", &InputField::text).Field("label", &InputField::label);
}

void InputField::Validate() {
  Control::Validate();
  if (!label) throw ContentError("it needs a \"label\"");
  // Typed characters must show as they are, not act as markup.
  label->markup = false;
}

void InputField::OnFrame() {
  const bool editing = Focus::Selected() == object && IsInteractable();
  if (editing) Edit();
  label->text = editing ? text + "|" : text;
}

void InputField::Edit() {
  std::string edited = ValidUtf8(text + Input::Typed());
  if (Input::WentDown(Key::Erase) && !edited.empty())
    edited.resize(edited.size() - SplitCharacters(edited).back().size());
  // `text` holds the new value before the event is raised, and an unchanged value raises nothing.
  if (std::exchange(text, edited) != edited) onValueChanged.Raise(text);
}
