/*
 * Holds the steps that FinishLevelDone tries in turn once a level is done, and the closing of the
 * help dialog. The steps keep no state of their own; they read flags and stored preferences and
 * answer by raising dialogs.
 */
#include "ui/dialogs/screens/level_done_steps.h"

#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "economy/shop/special_offer_controller.h"
#include "level/level_manager.h"
#include "level/single_level.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "ui/dialogs/ui_manager.h"

namespace {

constexpr std::string_view kLastTutorialLevel = "15.5";

}  // namespace

void LevelDoneSteps::CloseHelpDialog() {
  if (!UIManager::instance->IsOpen(DialogIDs::HelpDialog)) return Log::Info("HelpDialog no help");
  Log::Info("HelpDialog Close help on level finish");
  UIManager::closeDialog.Raise(DialogIDs::HelpDialog);
}

bool LevelDoneSteps::TryEndedEventLeaderboard() {
  if (!Constants::showLiveOpsFinishedDialog) return false;
  if (Platform::Get().network.IsReachable()) {
    // Set before the dialog is raised, so that it is already in place when the leaderboard opens.
    LiveOpsLeaderBoardDialog::openedFromLevelDone = true;
    UIManager::showDialog.Raise(DialogIDs::LiveOpsLeaderboardDialog);
  }
  return true;
}

bool LevelDoneSteps::IsTutorialEnding() {
  // The key's presence alone counts, so the stored text has no meaning, and CompleteTutorial ends
  // this case by storing it.
  return !Prefs::Has("TutorialCompleted") && LevelManager::instance->singleLevel->levelName == kLastTutorialLevel;
}

void LevelDoneSteps::CompleteTutorial() {
  Prefs::SetString("TutorialCompleted", "aaa");
  UIManager::ReplaceDialog(DialogIDs::LevelDone, DialogIDs::TutorialCompleteDialog);
}

bool LevelDoneSteps::TryVideoOffer() {
  return SpecialOfferController::instance && SpecialOfferController::instance->TryShowAfterLevel();
}
