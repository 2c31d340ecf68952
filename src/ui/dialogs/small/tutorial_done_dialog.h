// TutorialDoneDialog: the cat's congratulations and a purse of coins at the end of the tutorial.
#pragma once

#include "engine/core/component.h"

class RewardableItem;
class Skeleton;
class Text;

class TutorialDoneDialog : public Component {
 public:
  static void Describe(ClassInfo<TutorialDoneDialog>& info);

  void OnEnable() override;
  void OnDisable() override;

  void CloseDialog();
  void ReturnToIdle();

 private:
  void LogInToGameServices();

  Ref<Text> rewardTextMeshPro;
  Ref<RewardableItem> tutorialRewardItem;
  Ref<Skeleton> catSpineAnim;
  bool logInStarted = false;
};
