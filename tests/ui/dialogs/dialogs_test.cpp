// The shipped dialogs, in the running game.
#include <fstream>

#include "economy/liveops/live_ops_controller.h"
#include "economy/shop/special_offer_controller.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/enum_names.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/widget_pointer.h"
#include "level/level_order.h"
#include "platform/storage/files.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_controller.h"
#include "services/ads/ads_manager.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "support/game_test.h"
#include "ui/dialogs/levels/choose_level_dialog.h"
#include "ui/dialogs/screens/level_done_dialog.h"
#include "ui/dialogs/small/confirmations.h"
#include "ui/dialogs/small/no_internet_dialog.h"
#include "ui/dialogs/ui_manager.h"

namespace {

using enum DialogIDs;
using testing::ElementsAre;

/// All that the pointer can get at, but the one that ends the game.
std::vector<Ref<Button>> ButtonsInReach() {
  std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
  std::erase_if(buttons, [](Ref<Button> button) {
    // A button stays in the list if the thing hit at its own screen point passes IsBelow for its
    // object. A hit on nothing, or on a dialog lying over the button, drops it.
    const Ref<SceneObject> hit = WidgetPointer::HitAt(Driver::ScreenPointOf(button->object->Position()));
    // Other dialogs have a "Yes" of their own that may be pressed, so the name alone is not
    // enough: a QuitDialog above the button marks the one to leave out.
    return !hit || !hit->IsBelow(*button->object) ||
           (button->object->name == "Yes" && button->object->GetAbove<QuitDialog>());
  });
  return buttons;
}

// The tests mix scripts run by Play with direct calls on the game's singletons, which act at once
// and so reach moments that a script would wait out.
class DialogsTest : public GameTest {
 protected:
  static UserInventory& Wallet() { return *EconomyManager::instance->inventory; }
  static int ActiveLevel() { return LevelOrder::instance->activeLevelIndex; }

  void Open(DialogIDs id) {
    UIManager::showDialog.Raise(id);
    Play("ready");
  }
  // The reaction's name decides how the level ends: the default finishes it, "Level Skipped" skips
  // it. Either way the LevelDone dialog has been up for a second on return, so callers can read
  // its texts directly.
  void EndLevel(const char* reaction = "Finish level") {
    ReactionController::instance->InvokeReaction(reaction);
    Play("until dialog LevelDone \n wait 1");
  }
  /// From the fifth level on, with no special offer in the way.
  void EnterLevelWithVideo() {
    Play("level 1.2 \n wait 10");
    SpecialOfferController::instance->ActivateNonWatchers();
    // The video is requested while the level still runs, and the wait after it gives the request
    // time to be answered before a test ends the level.
    AdsManager::instance->RequestVideo(AdsManager::Location::LevelEnd);
    Play("wait 2");
  }
  // The ad is closed after AdRewardEarned has appeared, so the reward is already due by then. The
  // last wait leaves time for the dialog to take it up.
  void WatchVideo(const std::string& button) {
    Play("tap " + button + "\n until shown AdRewardEarned \n tap CloseAd \n wait 3");
  }
};

TEST_F(DialogsTest, AVideoDoublesTheCoinsOnceAndTheyArePaidOnLeaving) {
  EnterLevelWithVideo();
  // Read after the level has been entered, so that coins gained on the way in cannot upset the
  // sums below.
  const int coins = Wallet().coinsBalance;
  EndLevel();
  Play("expect text Amount +30 \n expect not shown Continue");
  WatchVideo("VideoForCoins");
  // Reports the same video a second time. The amount must stay at 60, twice the 30 of the level,
  // and not be doubled again.
  LevelDoneDialog::instance->LevelDoneVideoWatched();
  Play("expect text Amount +60 \n expect not shown MissOut");
  // The dialog only shows the sum so far; the wallet gets all 60 with the tap on Continue.
  EXPECT_EQ(Wallet().coinsBalance, coins);
  Play("tap Continue \n ready");
  EXPECT_EQ(Wallet().coinsBalance, coins + 60);
  // The doubling must not be written into the loaded reward, or the next level would start from
  // 60.
  EXPECT_EQ(Assets::Load<RewardableItem>("economy/rewards#level_finished_reward")->FirstAmount(), 30);
}

TEST_F(DialogsTest, AfterASkipTheVideoGivesAHint) {
  EnterLevelWithVideo();
  const int coins = Wallet().coinsBalance, hints = Wallet().hintsBalance;
  EndLevel("Level Skipped");
  Play("expect text SkippedTitle 'Level 5 Skipped!'");
  WatchVideo("VideoForHint");
  // The hint is paid as soon as the video is over, before Continue, whereas the coins of a skipped
  // level, 10 instead of 30, come on leaving.
  EXPECT_EQ(Wallet().hintsBalance, hints + 1);
  Play("tap Continue \n ready");
  EXPECT_EQ(Wallet().coinsBalance, coins + 10);
}

TEST_F(DialogsTest, ASecondPressWhileADialogFadesJumpsNoLevel) {
  Play("level 3.2");
  EndLevel();
  // Both calls come with no frame between them, so the second finds the dialog still fading out
  // from the first. The two back keys further down do the same to the tutorial's dialog.
  for (int press = 0; press < 2; ++press) LevelDoneDialog::instance->FinishLevelDone();
  Play("level 15.5");
  EndLevel();
  Play("tap Continue \n ready \n expect dialog TutorialCompleteDialog \n key back \n key back \n wait 3");
  EXPECT_EQ(ActiveLevel(), 3);
}

TEST_F(DialogsTest, OnceALevelHasEndedItsButtonsOpenNothing) {
  // Two ways for a level to end: a skip by way of the help dialog, and the done event raised
  // directly as a normal completion.
  const std::function<void()> endings[] = {
      [&] { Play("tap HelpButton \n wait 0.5 \n tap SkipButton \n wait 0.3"); },
      [] { ReactionController::instance->hint.Raise("AquariumDoneScene", CompletionType::Normal); }};
  for (const auto& end : endings) {
    // With ads failing, no video is on offer when the level is done, so the script can go straight
    // to Continue.
    Play("setting fail.ads true \n level 2.1");
    end();
    // Quicker than a script, which would wait for the screen to settle.
    for (const char* button : {"SettingsButton", "HelpButton", "CoinsButton"}) {
      game.TapAt(game.Aim(button));
      game.Wait(0.1);
    }
    // ElementsAre compares the whole list, so a dialog opened by any of the three taps would show
    // up here beside GamePlayMenu.
    EXPECT_THAT(UIManager::instance->openedDialogs, ElementsAre(GamePlayMenu));
    Play("until dialog LevelDone \n wait 1 \n tap Continue \n wait 3");
    EXPECT_THAT(UIManager::instance->openedDialogs, ElementsAre(GamePlayMenu));
    // The block must end with the level: in the next one the settings open again. Quitting then
    // lets the second ending start afresh.
    Play("tap SettingsButton \n ready \n expect dialog SettingsDialog \n quit");
  }
}

TEST_F(DialogsTest, WithEveryLevelDoneTheLevelListKeepsItsChoice) {
  Play("menu 10.5");
  const LevelsReordable& levels = LevelOrder::instance->finalLevels;
  for (const Ref<SingleLevel> level : levels) {
    level->SetLevelStateDirectly(level == levels.back() ? "FinalFinished" : "Completed");
  }
  // The states were written directly, so the flag has to tell the dialog that its list is out of
  // date.
  ChooseLevelDialog::levelsDidChange = true;
  // The ring marks the chosen level. It must stay on the first button and not move to the last
  // one, whose number equals the size of the list.
  Play("tap MainLevelsButton \n until shown LevelsPage \n wait 0.5 \n expect shown \"Level 1 button/Look/Ring\"");
  Play(fmt::format("expect not shown \"Level {} button/Look/Ring\"", levels.size()));
}

TEST_F(DialogsTest, EmptyRemoteRecordsLeaveAWayOut) {
  Play("level 15.5");
  LiveOpsController::instance->liveOpsSettings->field.liveOpsList.clear();
  for (const char* reward : {"economy/rewards#level_finished_reward", "economy/rewards#tutorial_finished_reward"}) {
    // This empties the very objects that the game reads, as Load hands out the shared asset. Level
    // 15.5 is followed by the tutorial's dialog, so one run meets both empty rewards, each shown
    // as +0.
    Assets::Load<RewardableItem>(reward)->rewards.clear();
  }
  EndLevel();
  Play("expect text Amount +0 \n tap Continue \n ready \n expect text Amount +0 \n tap TutorialContinue \n level 1.1");
}

TEST_F(DialogsTest, EndingTheTutorialEarlyBringsItsRewardAfterThisLevel) {
  Play("level 20.1");
  Open(DisableTutorialDialog);
  Play("tap Yes \n expect pref TutorialDisabled");
  // Read after the Yes, so the sum at the end also proves that the tutorial's 100 coins were not
  // paid at that press but together with the level's 30.
  const int coins = Wallet().coinsBalance;
  EndLevel();
  Play("tap Continue \n tap TutorialContinue \n level 3.2 \n expect pref TutorialCompleted");
  EXPECT_EQ(Wallet().coinsBalance, coins + 30 + 100);
}

TEST_F(DialogsTest, TheSlotListShowsSavesWithoutTouchingTheWalletAndSetsDamagedOnesAside) {
  Play("level 3.2");
  Wallet().AddCoins(70);
  const int saved = Wallet().coinsBalance;
  // The same dialog saves or loads depending on this static flag, which therefore has to be set
  // before each Open that needs the other mode.
  Constants::saveDialogActive = true;
  Open(SaveLoadDialog);
  Play("tap Slot0 \n until dialog MainSettings \n ready \n key back");
  // From here the slot and the wallet differ by 5, which tells apart a list that reads the slot
  // from one that shows or changes the wallet.
  Wallet().AddCoins(5);
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the dialog looks at the slots.
  std::ofstream(SaveLoadController::SlotFile(1)) << "not a save";

  Constants::saveDialogActive = false;
  Open(SaveLoadDialog);
  Play(fmt::format("expect text Slot0/Full/Coins {} \n expect not shown Slot1 \n tap Close \n ready \n key back",
                   saved));
  EXPECT_EQ(Wallet().coinsBalance, saved + 5);
  EXPECT_FALSE(Files::Exists(SaveLoadController::SlotFile(1)));

  Constants::saveDialogActive = true;
  Open(SaveLoadDialog);
  // With its damaged file out of the way, slot 1 is offered as empty. Slot 0 is taken, so saving
  // there asks for a Yes first.
  Play("expect shown Slot1/Empty \n tap Slot0 \n tap Yes \n until dialog MainSettings \n ready \n key back");
  Open(SaveLoadDialog);
  Play(fmt::format("expect text Slot0/Full/Coins {}", saved + 5));
}

TEST_F(DialogsTest, ASaveLoadedInALevelLeadsToTheBookAndItsMusic) {
  Play("level 3.2 \n tap SettingsButton \n tap AllSettings \n ready \n tap SaveToSlot \n wait 0.5 \n tap Slot0");
  Play("until dialog MainSettings \n ready \n tap LoadFromSlot \n wait 0.5 \n tap Slot0 \n until not shown SaveLoader");
  Play("wait 2");
  // The load was started from a dialog above a running level. Comparing the whole list shows that
  // neither the level's menu nor the settings are left open.
  EXPECT_THAT(UIManager::instance->openedDialogs, ElementsAre(MainMenu));
  EXPECT_TRUE(The<AudioSource>("MenuMusic")->IsPlaying());
  EXPECT_FALSE(The<AudioSource>("WorldMusic")->IsPlaying());
}

TEST_F(DialogsTest, TheOfflineNoticeOffersTheSettingsOrAWayOut) {
  Play("level 3.2");
  const Ref<NoInternetGDPRDialog> notice = SceneObject::Create("Offline")->Add<NoInternetGDPRDialog>();
  notice->Connect();
  // Quit leads to the farewell screen, so it has to be the last call on the notice.
  notice->Quit();
  Play("until shown Farewell");
}

TEST_F(DialogsTest, NoRunOfButtonsAndBackKeysLeavesAnEmptyOrBlockedScreen) {
  constexpr int kMoves = 300;
  Play("setting signIn accept \n setting fail.ads true \n level 3.2");
  // The fixed seed makes each run repeat the same moves, and the names gathered in moves are
  // printed if a step fails.
  Random random(1);
  std::string moves;
  for (int i = 0; i < kMoves; ++i) {
    const std::vector<Ref<Button>> buttons = ButtonsInReach();
    // The back key is pressed when nothing is in reach, and now and then when something is. With
    // no buttons the draw is skipped, so Pick is not given an empty list.
    if (buttons.empty() || random.Range(0, 6) == 0) {
      moves += " back";
      Play("key back");
    } else {
      const SceneObject& button = *random.Pick(buttons)->object;
      moves += " " + button.name;
      game.TapAt(Driver::ScreenPointOf(button.Position()));
    }
    // The short wait lets the next move land in the middle of a fade, the long one after more of
    // it has run.
    game.Wait(random.Range(0, 2) == 0 ? 0.05 : 0.4);
    const UIManager& ui = *UIManager::instance;
    // A screen can be acted on if some dialog is open, the main menu is not open over active
    // gameplay, and gameplay is not both alone and blocked. For example, a blocked level with no
    // other dialog above it fails.
    const auto isSound = [&] {
      if (ui.IsOpen(MainMenu) && ui.IsGameplayActive()) return false;
      return !ui.openedDialogs.empty() && !(ui.IsGameplayOnlyActive() && ui.IsGameplayBlocked());
    };
    // WaitUntil throws when its time runs out, so a bad state that passes during a fade is allowed
    // and a lasting one is not.
    ASSERT_NO_THROW(game.WaitUntil(isSound, "a screen to act on")) << moves;
  }
}

TEST_F(DialogsTest, HomeRefusesToLeaveWhileAThingIsHeldAndTheSettingsStayOpen) {
  Play("level 16.5 \n press Wisp \n move 0,1 0.2");
  ASSERT_TRUE(InputManager::instance->isHoldingSomething());
  // A second finger opens the settings and presses Home.
  UIManager::showDialog.Raise(DialogIDs::SettingsDialog);
  Play("wait 0.5");
  // Clicked directly, because the pointer of the script is still holding Wisp.
  Driver::Object("Home")->Get<Button>()->Click();
  Play("wait 0.5 \n expect dialog SettingsDialog \n expect dialog GamePlayMenu \n release \n wait 0.5 \n tap Home");
  Play("expect dialog MainMenu \n expect not dialog SettingsDialog \n expect not dialog GamePlayMenu");
}

/// With MARROWBY_SHOTS set to a folder, it leaves a picture of each.
TEST_F(DialogsTest, EveryDialogWithACrossIsLeftByItAndByTheBackKey) {
  if (const char* folder = std::getenv("MARROWBY_SHOTS")) game.options.shotsFolder = folder;
  Play("level 3.2");
  for (const DialogIDs id : {SettingsDialog,
                             MainSettings,
                             ChooseLanguageDialog,
                             CreditsInfoDialog,
                             SaveLoadDialog,
                             QuitGameDialog,
                             ConfirmRestartDialog,
                             ResetProgressDialog,
                             ReplaceProgressDialog,
                             DisableStoryDialog,
                             DisableTutorialDialog,
                             Rate1Dialog,
                             Rate2Dialog,
                             MoreGamesDialog,
                             NoInternetDialog,
                             AdditionalContentWifiDialog,
                             AdditionalContentMobileDataDialog,
                             AdditionalContentConnectToInternetDialog,
                             AdditionalContentClearSpaceDialog,
                             AllLevelsCompletedDialog}) {
    for (const char* leave : {"shot {0}.png \n tap Close", "key back"}) {
      SCOPED_TRACE(EnumName(id) + ": " + leave);
      // Closing a dialog changes openedDialogs, so the loop runs over a copy of it.
      for (const DialogIDs open : std::vector(UIManager::instance->openedDialogs)) UIManager::closeDialog.Raise(open);
      Open(id);
      // The pattern is picked at run time, hence fmt::runtime. "key back" has no placeholder, and
      // fmt ignores the spare argument.
      Play(fmt::format(fmt::runtime(leave), EnumName(id)) + "\n ready");
      EXPECT_FALSE(UIManager::instance->IsOpen(id));
    }
  }
}

}  // namespace
