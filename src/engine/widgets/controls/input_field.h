// InputField: one line of text that the player types while it has the focus.
#pragma once

#include "engine/widgets/controls/control.h"

class Text;

class InputField : public Control {
 public:
  static void Describe(ClassInfo<InputField>& info);

  void Validate() override;
  void OnFrame() override;
  void OnSubmit() override { Focus::Select(nullptr); }
  void OnDeselect() override { onEndEdit.Raise(text); }

  std::string text;
  /// Shows the text, and a caret while it is edited.
  Ref<Text> label;
  Event<const std::string&> onValueChanged, onEndEdit;

 private:
  void Edit();
};
