// MainMenuScreen: the Play button, the number of the level that it continues, and the live preview of that level.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/layers.h"

class Button;
class Camera;
class ScriptableText;
class Text;

class MainMenuScreen : public Component {
 public:
  static void Describe(ClassInfo<MainMenuScreen>& info);
  /// Empty until the menu has been shown once.
  static inline Instance<MainMenuScreen> instance;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

  void PlayButtonClick();
  void ActivateDialogsOnPlay();
  void RefreshLevelName();
  void RefreshLevelNameLoad();
  /// `withCamera` also keeps the main camera from drawing, or lets it draw again.
  void ShowPreview(bool withCamera);
  void HidePreview(bool withCamera);
  /// Shows the hand that points at Play, if it is due.
  void FirstPlayHelp();
  void EnablePlayButtonHint() { playButtonHintAllowed = true; }
  void DisablePlayButtonHint();

  Ref<Button> playButton;

 private:
  void BackDownButton();
  void BackButton();
  void BlockMenu(bool blocked);

  Ref<ScriptableText> levelText;
  Ref<Text> selectedLelvel;
  Ref<SceneObject> gameplayHelpButton, gameplaySettingsButton, hintHandPlayButton;
  Ref<SceneObject> mainMenuBlock, sideMenuBlockCollider;
  Ref<Camera> previewCamera, mainCamera;
  /// Without it, the layers that the main camera draws at the outset.
  std::optional<LayerMask> everythingMask;
  LayerMask nothingMask{0};

  bool startedBack = false, playButtonHintAllowed = true, firstEnable = true, callPause = false;
};
