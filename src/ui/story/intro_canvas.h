// IntroCanvas: the controls over the intro. A tap brings up its skip button.
#pragma once

#include "engine/core/component.h"

class IntroCanvas : public Component {
 public:
  static void Describe(ClassInfo<IntroCanvas>& info);

  void IntroVideoClicked();
  void SkipIntro();

 private:
  Ref<SceneObject> skipBtn;
  bool canShowSkipButton = true, clickedIntro = false;
};
