// The whole game for a returning player who has the reward track, with no ads unless a test lets them in.
#pragma once

#include <fstream>

#include "economy/wallet/economy_manager.h"
#include "engine/assets/content.h"
#include "engine/assets/value.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "support/game_test.h"
#include "ui/dialogs/ui_manager.h"

// The constructor prepares `game` without starting it, so a test can still change settings and
// prefs before it calls `Launch`.
class EconomyTest : public GameTest {
 protected:
  EconomyTest() { BecomePlayer(game); }

  // Static and given its driver, so that a test with several games can make each of them the same
  // kind of player.
  static void BecomePlayer(Driver& driver) {
    driver.Run(R"(
      pref userAgePrefsKey 30
      pref consent.answer general
      pref introShown sss
      pref firstPlay 1
      pref storyDialogsDisabled sss
      pref BattlePassChecked aaa
      pref TutorialCompleted aaa
      pref TutorialDisabled aaa
      setting signIn decline
      setting fail.ads true)");
  }

  /// In place of the shipped remote configuration.
  void UseRemote(const std::string& json) {
    const auto file = files.Path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // setting names it.
    std::ofstream(file) << json;
    Play("setting remoteConfig " + file.string());
  }

  // Returns with the main menu open and 3.5 seconds gone by.
  void Launch() { Play("start \n until dialog MainMenu \n wait 3.5"); }
  void Open(DialogIDs id) {
    UIManager::showDialog.Raise(id);
    game.Wait(0.5);
  }

  // Dereferences the running game's instance, so a game must have been started first.
  static EconomyManager& Economy() { return *EconomyManager::instance; }
  static UserInventory& Wallet() { return *Economy().inventory; }
  static Ref<PurchasableItem> Item(const std::string& id) {
    return Assets::Load<PurchasableItem>("economy/items#" + id);
  }
  static Ref<RewardableItem> Reward(const std::string& id) {
    return Assets::Load<RewardableItem>("economy/rewards#" + id);
  }

  TempFolder files;
};
