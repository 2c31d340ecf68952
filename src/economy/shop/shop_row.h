// The shop's rows of cards, which two arrows scroll sideways when there are more cards than fit.
#pragma once

#include "engine/core/component.h"

class ButtonAction;
class ScrollBar;

class ShopRow : public Component {
 public:
  static void Describe(ClassInfo<ShopRow>& info);

  void Increment() { ScrollBy(1, kArrowSeconds); }
  void Decrement() { ScrollBy(-1, kArrowSeconds); }

 protected:
  static constexpr float kArrowSeconds = 0.5f;

  /// Shows the arrows if they are needed, which it answers, and then measures the row after `delay`.
  bool SetUpArrows(float delay, float stepWidth);
  void CalculateStep(float stepWidth);
  void ScrollBy(int steps, float seconds);
  virtual void ScrollEnded() {}

  Ref<ScrollBar> scrollBar;
  Ref<SceneObject> content, leftArrow, rightArrow;

 private:
  Routine LerpScroll(float endValue, float time);

  float step = 0.1f;
};

/// A row that is one tab of the shop dialog, with buttons that lead to the other two.
class ShopTabRow : public ShopRow {
 public:
  static void Describe(ClassInfo<ShopTabRow>& info);
  void CalculateStepFroScroll();
  void CoinsButton() { GoToTab(0); }
  void HintsButton() { GoToTab(1); }
  void SkipsButton() { GoToTab(2); }

 protected:
  explicit ShopTabRow(int tab) : ownTab(tab) {}
  void SetUp();

 private:
  void GoToTab(int tab) const;

  int ownTab;
  /// Fills the room of a row that does not scroll.
  Ref<SceneObject> tempField;
};

class ShopDialogCoins : public ShopTabRow {
 public:
  static void Describe(ClassInfo<ShopDialogCoins>& info);
  ShopDialogCoins() : ShopTabRow(0) {}
  void OnEnable() override { SetUp(); }
};

class ShopDialogHints : public ShopTabRow {
 public:
  ShopDialogHints() : ShopTabRow(1) {}
  void OnStart() override { SetUp(); }
};

class ShopDialogSkips : public ShopTabRow {
 public:
  ShopDialogSkips() : ShopTabRow(2) {}
  void OnStart() override { SetUp(); }
};

/// A row on any scroll view; it also follows the keyboard's focus.
class ScrollControllShop : public ShopRow {
 public:
  static void Describe(ClassInfo<ScrollControllShop>& info);
  void OnEnable() override;
  void OnDisable() override;

  void CalculateStepForScroll();
  void IncrementForSelection();
  void DecrementForSelection();
  void MoveWhenCardNotVisible(bool moveRight, Ref<ButtonAction> buttonSelected);

 private:
  void ScrollEnded() override;

  Ref<ButtonAction> lastSelectedButton;
  bool moveForSelection = false;
};
