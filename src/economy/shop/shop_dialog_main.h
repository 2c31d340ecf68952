// The shop: one panel with a tab each for coins, hints and skips. A tab is chosen by opening its dialog id.
#pragma once

#include "engine/core/component.h"

class Animator;
enum class DialogIDs;

/// Closes the ids of the other two tabs and opens that of `tab`: 0 coins, 1 hints, 2 skips.
void OpenShopTab(int tab);

class ShopDialogMain : public Component {
 public:
  static void Describe(ClassInfo<ShopDialogMain>& info);
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowTab(int index);
  int GetActiveTab() const { return activeTab; }
  void CloseShop();
  void CoinsButton() { OpenShopTab(0); }
  void HintsButton() { OpenShopTab(1); }
  void SkipsButton() { OpenShopTab(2); }

 private:
  /// They hide themselves again if there is still no video.
  void ShowRewardedCards() const;

  std::vector<Ref<SceneObject>> holders;
  std::vector<Ref<Animator>> tabAnimators;
  std::vector<Ref<SceneObject>> rewardedCards;
  int activeTab = 0;
};

/// Turns the tabs' ids on the bus into `ShowTab`. It sits outside the panel, so that it hears while that is hidden.
class ShopTabsListener : public Component {
 public:
  static void Describe(ClassInfo<ShopTabsListener>& info);
  void OnStart() override;
  void ShowDialogCalled(DialogIDs id);

 private:
  Ref<ShopDialogMain> shopDialogMain;
};

/// Gives a tab's button the right look when it appears.
class CoinsTabEnabled : public Component {
 public:
  static void Describe(ClassInfo<CoinsTabEnabled>& info);
  void OnEnable() override;

 private:
  Ref<ShopDialogMain> shopDialogMain;
  int myIndex = 0;
};

/// A shop with no tabs.
class ShopDialog : public Component {
 public:
  static void Describe(ClassInfo<ShopDialog>& info);
  void OnStart() override;
  void CloseShop();
};

/// Hides its object from players who have had the ads removed.
class DisableIfAdsRemoved : public Component {
 public:
  void OnEnable() override;
};
