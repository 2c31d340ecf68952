// LevelDoneDialog: the celebration after a level, with its coins and the video that doubles them.
#pragma once

#include <array>

#include "engine/core/component.h"

class Box;
class Button;
class RewardableItem;
class Skeleton;
class Text;

/// The reward is paid when the dialog is hidden.
class LevelDoneDialog : public Component {
 public:
  enum class LevelDoneState { FirstTime, Skipped, NthTime };

  static void Describe(ClassInfo<LevelDoneDialog>& info);
  static inline Instance<LevelDoneDialog> instance;
  static inline Static<LevelDoneState> levelDoneState{LevelDoneState::FirstTime};
  static inline Static<bool> isFirstAnimation{true};
  static inline Static<int> currentPoints{0}, levelIndex{0};
  /// The player has switched the tutorial off, so this level ends it.
  static inline Static<bool> showTutorialFinished{false};

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  /// Decides what comes after the dialog.
  void FinishLevelDone();
  void ContinueButtonClicked();
  void MissOutButtonClicked();
  void ExtraButtonClicked();
  void LevelDoneVideoWatched();
  void SetPointsValue();
  void WaitAndLoadAds();
  bool CheckIfLiveOpsJustEnded() const;

 private:
  enum ButtonRole { kContinue, kMissOut, kVideoForHint, kVideoForCoins, kButtonCount };

  void BindButtons();
  void SetTitles();
  bool OffersVideo() const;
  void SetButtons();
  void SetScreen(bool big);
  void SetDialogLook();
  void CatApplause();
  void ShowReward(int amount);
  Routine CountUp(int from, int to);
  void PayReward();
  Ref<RewardableItem> CurrentReward() const;

  Ref<Text> levelDoneTextMeshPro, levelSkippedTextMeshPro, rewardTextMeshPro, pointsText;
  Ref<RewardableItem> rewardItem, rewardItemSkipped;
  Ref<Skeleton> catSpineAnim, horns1Anim, horns2Anim, rewardAnimFirstTime, rewardAnimSkipped;
  Ref<SceneObject> wonAnimation, hintReward;
  std::vector<Ref<SceneObject>> bigScreenItems, smallScreenItems;
  Ref<Box> ornament;
  Ref<SceneObject> rewardsTransform;
  std::array<Ref<Button>, kButtonCount> buttons;

  /// Before any doubling.
  int reward = 0;
  bool showingTutorial = false, alreadyWatched = false, rewardDoubled = false, soundsOn = true;
  RoutineHandle countUp;
};
