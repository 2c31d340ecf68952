/*
 * Answers taps on the intro by revealing the skip button, and passes a skip on to the settings
 * dialog, which closes the intro.
 */
#include "ui/story/intro_canvas.h"

#include "engine/assets/describe.h"
#include "ui/dialogs/settings/main_settings_dialog.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(IntroCanvas, Component);

void IntroCanvas::Describe(ClassInfo<IntroCanvas>& info) {
  info.Field("skipBtn", &IntroCanvas::skipBtn)
      .Field("canShowSkipButton", &IntroCanvas::canShowSkipButton)
      .Field("clickedIntro", &IntroCanvas::clickedIntro);
  info.Operation("IntroVideoClicked", &IntroCanvas::IntroVideoClicked).Operation("SkipIntro", &IntroCanvas::SkipIntro);
}

void IntroCanvas::IntroVideoClicked() {
  // With `canShowSkipButton` off in the scene, a tap changes nothing and the button stays as it
  // was.
  if (!canShowSkipButton) return;
  skipBtn->SetActive(true);
  clickedIntro = true;
}

void IntroCanvas::SkipIntro() {
  // The settings dialog exists only once it has been opened.
  if (UIManager::instance && MainSettingsDialog::instance) MainSettingsDialog::instance->CloseIntro();
}
