// The shop's rows of cards, which two arrows scroll sideways when there are more cards than fit.
#pragma once

#include "ui/dialogs/bus/gliding_scroll.h"

class ShopRow : public GlidingScroll {
 public:
  static void Describe(ClassInfo<ShopRow>& info);
  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit ShopRow(float pitch) : GlidingScroll(Axis::Horizontal, pitch) { selectionSeconds = 0.4f; }

 private:
  Ref<SceneObject> leftArrow, rightArrow;
  /// Optional: fills the spare room of a row that does not scroll.
  Ref<SceneObject> tempField;
};

/// A row anywhere, such as on the book's shop page.
class ScrollControllShop : public ShopRow {
 public:
  ScrollControllShop() : ShopRow(420) {}
};

/// A row that is one tab of the shop dialog, with operations that lead to the other two.
class ShopTabRow : public ShopRow {
 public:
  static void Describe(ClassInfo<ShopTabRow>& info);
  void CalculateStepFroScroll() { CalculateStepForScroll(); }
  void CoinsButton() { GoToTab(0); }
  void HintsButton() { GoToTab(1); }
  void SkipsButton() { GoToTab(2); }

 protected:
  explicit ShopTabRow(int tab) : ShopRow(400), ownTab(tab) { measureDelay = 0.1; }

 private:
  void GoToTab(int tab) const;

  int ownTab;
};

class ShopDialogCoins : public ShopTabRow {
 public:
  ShopDialogCoins() : ShopTabRow(0) {}
};

class ShopDialogHints : public ShopTabRow {
 public:
  ShopDialogHints() : ShopTabRow(1) {}
};

class ShopDialogSkips : public ShopTabRow {
 public:
  ShopDialogSkips() : ShopTabRow(2) {}
};
