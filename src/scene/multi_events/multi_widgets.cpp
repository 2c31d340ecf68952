/*
 * Subscribes to the signals of the widget on the same object and answers them by invoking
 * MultiEvents. The widget must already be on the object when OnCreate runs, since it is used
 * without a check.
 */
#include "scene/multi_events/multi_widgets.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"

REGISTER_CLASS(MultiButton, Component);
REGISTER_CLASS(MultiInputField, Component);

void MultiButton::Describe(ClassInfo<MultiButton>& info) { info.Field("onClick", &MultiButton::onClick); }

void MultiButton::OnCreate() {
  Get<Button>()->onClick.Add(this, [this] { onClick.Invoke(); });
}

void MultiInputField::Describe(ClassInfo<MultiInputField>& info) {
  info.Field("onEndEdit", &MultiInputField::onEndEdit).Field("onValueChanged", &MultiInputField::onValueChanged);
}

void MultiInputField::OnCreate() {
  InputField& field = *Get<InputField>();
  // The text is dropped here; the calls get the arguments that content gave them.
  field.onEndEdit.Add(this, [this](const std::string& /*text*/) { onEndEdit.Invoke(); });
  field.onValueChanged.Add(this, [this](const std::string& /*text*/) { onValueChanged.Invoke(); });
}
