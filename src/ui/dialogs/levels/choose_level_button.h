// One button of the level list: which level it stands for, and how it looks.
#pragma once

#include "engine/core/component.h"
#include "level/single_level.h"

class Animator;
class Text;

/// On the button's look.
class LevelButtonHolder : public Component {
 public:
  static void Describe(ClassInfo<LevelButtonHolder>& info);

  void SetText(const std::string& text);
  void SetText(const SingleLevel& level) { SetText(level.levelName); }
  void Select() { ShowSelection(true); }
  void Deselect() { ShowSelection(false); }

 private:
  void ShowSelection(bool selected);

  Ref<Text> levelButtonNameText;
  Ref<Animator> selectAnim;
};

class ChooseLevelButton : public Component {
 public:
  static void Describe(ClassInfo<ChooseLevelButton>& info);

  void OnStart() override;

  void SetupButton(int index, SingleLevel::LevelState state, Ref<LevelButtonHolder> holder);
  void Select() { buttonHolder->Select(); }
  void Deselect() { buttonHolder->Deselect(); }
  void ClickedOnLevel();

 private:
  /// Its place in the level order.
  int level = 0;
  SingleLevel::LevelState levelState = SingleLevel::LevelState::Locked;
  Ref<LevelButtonHolder> buttonHolder;
};
