// ShopMenuBook: the tabs of the book's shop page.
#pragma once

#include "engine/core/component.h"

class ShopMenuBook : public Component {
 public:
  static void Describe(ClassInfo<ShopMenuBook>& info);
  /// Empty until the shop page has been shown once.
  static inline Instance<ShopMenuBook> instance;

  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override { ShowRewardedCards(); }

  /// Tab 0 holds the coins.
  void ActivateTab(int tab);
  /// Fits the ornament to the tab that is showing.
  void RefreshTabs();

 private:
  void ShowOrnamentFor(int tab);
  void ShowRewardedCards();

  /// By tab: its highlighted picture, its plain picture and its content.
  std::vector<Ref<SceneObject>> activeTabs, inactiveTabs, realTabs;
  Ref<SceneObject> regularOrnament, maskedOrnament;
  std::vector<Ref<SceneObject>> rewardedCards;
};
