// ButtonAction: what an ordinary button does with no code of its own: a sound, an event, dialogs closed and opened.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/controls/pointer_event.h"
#include "ui/dialogs/dialog_ids.h"

class GlidingScroll;

class ButtonAction : public Component, public FocusListener, public PointerListener {
 public:
  enum class ShopOpenedFrom { MainMenu, GamePlay, LastOpenedDialog };
  enum class ButtonType {
    Regular,
    Positive,
    Negative,
    Locked,
    Arrow,
    NoSound,
    Click_Enter,
    Click_Exit,
    Click_Page_Turn,
    Click_Settings_Exit,
    Coin_Click,
    Fish_Click,
    Gameplay_Shop_Enter,
    Menu_Coins_Click,
    Menu_Fish_Click,
    Menu_Mouse_Click,
    Mouse_Click,
    Play_Click,
    Purchase_Coins,
    Purchase_Fish,
    Purchase_Mice,
    Settings_Click_Enter,
    Settings_Main_Click,
  };

  static void Describe(ClassInfo<ButtonAction>& info);

  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerEnter(const PointerEvent& event) override;

  void ButtonClicked();
  void PlayButtonSound();
  /// Scrolls on while the button has the focus and is not wholly in view.
  void CheckVisibilityAgain();

  std::vector<DialogIDs> openDialogs, closeDialogs;
  bool opensShop = false;
  ShopOpenedFrom shopOpenedFrom = ShopOpenedFrom::MainMenu;
  ButtonType buttonType = ButtonType::Regular;
  bool vibrate = false;
  bool logEvent = false;
  std::string eventToLog;

 private:
  void ScrollIntoView();
  void ShowFocusMarks(bool shown);

  bool cardButton = false, levelButton = false, languageButton = false;
  Ref<GlidingScroll> scrollControlShop, scrollControlLevels, scrollControlLanguages;
  bool selectOnHover = true;
  bool selected = false, wasSelectedOnHover = false;
};
