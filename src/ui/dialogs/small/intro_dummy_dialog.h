// IntroDummyDialog: the intro, replayed from the settings. The music rests while it runs.
#pragma once

#include "engine/core/component.h"

class IntroDummyDialog : public Component {
 public:
  static void Describe(ClassInfo<IntroDummyDialog>& info);
  static inline Static<bool> isFromSettings{false};

  void OnEnable() override;
  void OnDisable() override;

  void CloseIntro();

 private:
  bool musicWasOn = false;
};
