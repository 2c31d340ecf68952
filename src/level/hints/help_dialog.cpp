/*
 * Chooses which variant of each help button shows from the inventory's balances, the tutorial flag
 * and whether the quillon can pay for a hint. While enabled it listens to the inventory refresh
 * event, so the buttons follow the balances. Puzzles swap the hint and skip sections for their
 * own, and two flags carry a puzzle skip made here over to OnDisable, which swaps them back.
 */
#include "level/hints/help_dialog.h"

#include "economy/wallet/economy_manager.h"
#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "level/hints/hint_manager.h"
#include "level/hints/quillon_help_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "scene/constants.h"

REGISTER_CLASS(HelpDialog, Component);

void HelpDialog::Describe(ClassInfo<HelpDialog>& info) {
  info.Field("helpButtons", &HelpDialog::helpButtons)
      .Field("helpSections", &HelpDialog::helpSections)
      .Field("hintsBalance", &HelpDialog::hintsBalance)
      .Field("hintsFreeBalance", &HelpDialog::hintsFreeBalance)
      .Field("normalHintIco", &HelpDialog::normalHintIco)
      .Field("quillonHintIco", &HelpDialog::quillonHintIco)
      .Field("inventory", &HelpDialog::inventory)
      .Field("helpButton", &HelpDialog::helpButton);
  info.Operation("RefreshHelpDialog", &HelpDialog::RefreshHelpDialog);
}

HelpDialog::HelpDialog() { instance = this; }

void HelpDialog::OnEnable() {
  helpButton->SetActive(false);
  RefreshHelpDialog();
  EconomyManager::refreshInventory.Add(this, &HelpDialog::RefreshHelpDialog);
}

void HelpDialog::OnDisable() {
  if (helpButton) helpButton->SetActive(true);
  EconomyManager::refreshInventory.Remove(this);
  // Carries out the swap that MiniGameClosed put off; the exchange clears the flag so that it
  // happens once.
  if (std::exchange(disableSkipMiniLater, false)) ShowPuzzleSection(false);
}

void HelpDialog::RefreshHelpDialog() {
  // Comes first, as the button choices below read the balances it reloads.
  inventory->ReloadBalance();
  SetPuzzleSkipButton();
  const Ref<MinigameController> puzzles = MinigameController::instance;
  // The next hint would only point at the puzzle that is open already.
  if (puzzles->IsMiniGameActive() && puzzles->IsInScene() && HintManager::instance->IsMiniGameNext()) {
    SetHintButton(ButtonState::Disabled);
  } else {
    SetHintButton(inventory->hintsBalance > 0 ? ButtonState::Active : ButtonState::Missing);
  }
  SetSkipButton(inventory->skipsBalance > 0 ? ButtonState::Active : ButtonState::Missing);
}

// In the tutorial a hint is free but keeps the normal icon, even if the quillon could pay.
void HelpDialog::SetHintButton(ButtonState state) {
  const bool quillonCanPay = QuillonHelpController::instance->IsHelpAvailable();
  const bool showsQuillon = quillonCanPay && !Constants::tutorialActive;
  const bool isFree = quillonCanPay || Constants::tutorialActive;
  normalHintIco->SetActive(!showsQuillon);
  quillonHintIco->SetActive(showsQuillon);
  hintsFreeBalance->SetActive(isFree);
  hintsBalance->SetActive(!isFree);

  // A hint balance of 0 arrives here as Missing, yet the button stays usable if the quillon pays.
  // Disabled is not lifted by this.
  if (state == ButtonState::Missing && quillonCanPay) state = ButtonState::Active;
  helpButtons[kHint]->SetActive(state == ButtonState::Active);
  helpButtons[kHintDisabled]->SetActive(state == ButtonState::Disabled);
  helpButtons[kHintMissing]->SetActive(state == ButtonState::Missing);
}

// The tutorial variant replaces both others, whatever the balance.
void HelpDialog::SetSkipButton(ButtonState state) {
  const bool inTutorial = Constants::tutorialActive;
  helpButtons[kSkipInTutorial]->SetActive(inTutorial);
  helpButtons[kSkip]->SetActive(!inTutorial && state == ButtonState::Active);
  helpButtons[kSkipMissing]->SetActive(!inTutorial && state == ButtonState::Missing);
}

void HelpDialog::SetPuzzleSkipButton() {
  helpButtons[kPuzzleSkip]->SetActive(inventory->skipsBalance > 0);
  helpButtons[kPuzzleSkipMissing]->SetActive(inventory->skipsBalance <= 0);
}

void HelpDialog::MiniGameShown() {
  ShowPuzzleSection(true);
  SetPuzzleSkipButton();
}

// The exchange uses up the skip request even when the dialog is not live, so it cannot affect a
// later puzzle.
void HelpDialog::MiniGameClosed() {
  // Only a dialog that is still open has a close to wait for.
  if (std::exchange(skipMiniCalled, false) && IsLive()) {
    disableSkipMiniLater = true;
  } else {
    ShowPuzzleSection(false);
  }
}

void HelpDialog::ShowPuzzleSection(bool shown) {
  helpSections[kHintSection]->SetActive(!shown);
  helpSections[kSkipSection]->SetActive(!shown);
  helpSections[kPuzzleSection]->SetActive(shown);
}
