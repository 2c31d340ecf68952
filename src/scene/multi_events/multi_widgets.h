// Companions that have a button or an input field on their object raise `MultiEvent`s.
#pragma once

#include "scene/multi_events/multi_event.h"

class MultiButton : public Component {
 public:
  static void Describe(ClassInfo<MultiButton>& info);
  void OnCreate() override;

 private:
  MultiEvent onClick;
};

class MultiInputField : public Component {
 public:
  static void Describe(ClassInfo<MultiInputField>& info);
  void OnCreate() override;

 private:
  MultiEvent onEndEdit, onValueChanged;
};
