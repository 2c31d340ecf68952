// ChooseLevelDialog: the scrolling grid of all levels, from which one is picked and played.
#pragma once

#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "level/single_level.h"

class ChooseLevelButton;
class ScrollBar;

class ChooseLevelDialog : public Component {
 public:
  static void Describe(ClassInfo<ChooseLevelDialog>& info);
  /// Empty until the list has been shown once.
  static inline Instance<ChooseLevelDialog> instance;
  /// Some level's state has changed since the buttons were made.
  static inline Static<bool> levelsDidChange{false};

  /// The scroll bar's value that shows the button of that index.
  static float ScrollValueFor(int index, int buttonCount);

  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;

  void SpawnLevelButtons();
  void ClearAll();
  void RefreshButtons();
  void UserResetLevels();
  void LevelClicked(SingleLevel::LevelState levelState, int index);
  void PlayButtonClicked();
  Routine SetScrollToPosition(int index);
  /// The focus follows the buttons by itself.
  void SelectButton(int /*index*/) {}

 private:
  void SpawnButton(int index, const SingleLevel& level);
  void AddWorldPicture(SceneObject& look, const SingleLevel& level);
  void ScrollToSelected();
  void LayOutColumns();

  Ref<SceneObject> buttonsHolder;
  /// A hidden button, to be copied.
  Ref<SceneObject> levelButtonTemplate;
  /// Locked, completed, skipped, current.
  std::vector<Template> buttonStates;
  /// One child for each world.
  Ref<SceneObject> worldsImageHolder;
  Ref<ScrollBar> scrollBar;

  std::vector<Ref<ChooseLevelButton>> levelButtons;
  int currentlySelected = 0;
  bool levelsGenerated = false, canStartLevel = true;
  /// The buttons may be made anew while the list is hidden, when it cannot scroll.
  bool scrollIsDue = false;
};
