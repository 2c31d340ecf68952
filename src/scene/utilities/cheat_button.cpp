/*
 * Shows the button only where the running version's name equals the one from content, then counts
 * taps towards UnlockGame. Content can also call UnlockGame directly, without the taps, while
 * UnlockLevels is a separate operation that the taps do not reach.
 */
#include "scene/utilities/cheat_button.h"

#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "level/level_order.h"
#include "scene/version_controller.h"
#include "services/device/miscellaneous_helper.h"

namespace {

constexpr int kTapsNeeded = 5;
constexpr int kCoins = 10000, kHints = 1000, kSkips = 1000;

}  // namespace

REGISTER_CLASS(CheatButton, Component);

void CheatButton::Describe(ClassInfo<CheatButton>& info) {
  info.Field("testBuildVersionName", &CheatButton::testBuildVersionName);
  info.Operation("Pressed", &CheatButton::Pressed)
      .Operation("UnlockGame", &CheatButton::UnlockGame)
      .Operation("UnlockLevels", &CheatButton::UnlockLevels);
}

void CheatButton::OnStart() {
  // The check for an empty name comes first, so that a button without one is hidden whatever the
  // version is called.
  const bool isTestBuild = !testBuildVersionName.empty() &&
                           EqualIgnoringCase(testBuildVersionName, VersionController::GetCurrentVersionName());
  if (!isTestBuild) object->SetActive(false);
}

void CheatButton::Pressed() {
  // Equality makes the taps fill the wallet once: a sixth tap moves step to 6 and does nothing
  // more.
  if (++step == kTapsNeeded) UnlockGame();
}

void CheatButton::UnlockGame() {
  MiscellaneousHelper::ShowToastMessage("CHEATS ACTIVATED");
  Log::Error("GAME UNLOCKED");
  UserInventory& wallet = *EconomyManager::instance->inventory;
  wallet.AddCoins(kCoins);
  wallet.AddHints(kHints);
  wallet.AddSkips(kSkips);
}

void CheatButton::UnlockLevels() { LevelOrder::instance->UnLockAllLevels(); }
