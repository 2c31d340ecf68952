/*
 * Turns game events into achievement progress and hands the rest to the adapter. A repeated event
 * goes through Step, which advances the achievements of its type and the run's count; a one-time
 * event goes through UnlockFirst. After a sign-in, SuccessfulLogIn sends what the service missed:
 * achievement steps, the tutorial and the total score. The list of achievements is shared by
 * nearly all of this, and its order matters only to UnlockFirst.
 */
#include "services/gameservices/game_services_controller.h"

#include "economy/remote/firebase_custom_controller.h"
#include "engine/assets/describe.h"
#include "level/single_level.h"
#include "platform/storage/prefs.h"
#include "services/gameservices/custom_google_game_center_controller.h"

REGISTER_CLASS(GameServicesController, Component);

namespace {

constexpr double kLateStatsSeconds = 0.5;

// Dereferenced unchecked, so the adapter must have been created before any call that ends here.
CustomGoogleGameCenterController& Adapter() { return *CustomGoogleGameCenterController::instance; }

}  // namespace

void GameServicesController::Describe(ClassInfo<GameServicesController>& info) {
  info.Field("achievements", &GameServicesController::achievements)
      .Operation("Initialize", &GameServicesController::Initialize)
      .Operation("ShowAchievements", &GameServicesController::ShowAchievements)
      .Operation("ShowLeaderboard", &GameServicesController::ShowLeaderboard)
      .Operation("LoadGameProgress", &GameServicesController::LoadGameProgress)
      .Operation("SaveGameProgress", &GameServicesController::SaveGameProgress)
      .Operation("AutoSave", &GameServicesController::AutoSave)
      .Operation("UpdateAchivements", &GameServicesController::UpdateAchivements)
      .Operation("ResetAllAchievements", &GameServicesController::ResetAllAchievements)
      .Operation("FixSteamStats", &GameServicesController::FixSteamStats);
}

void GameServicesController::Initialize() {
  // The flag is raised before the adapter runs, so a call made from within the adapter's start
  // does nothing.
  if (!std::exchange(initialized, true)) Adapter().Initialize();
}

void GameServicesController::SuccessfulLogIn() {
  // The tutorial is played before the first sign-in, and a finished achievement sends no more steps to make up for it.
  for (const Ref<SingleAchievement> achievement : achievements) achievement->CatchUp();
  if (Prefs::Has("TutorialCompleted")) TutorialCompleted();
  // The ranking took no points while nobody was signed in; the total catches it up.
  if (const int score = SingleLevel::TotalScore(); score > 0) SendScoreToLeaderboard(score);
  // Set before the live-event call, so that whatever it reaches already sees the sign-in.
  loggedInForLiveEvent = true;
  if (FirebaseCustomController::instance) FirebaseCustomController::instance->LiveOpsPlayerLoggedIn();
}

void GameServicesController::HintUsed() { Step(Type::USE_HINT_X_TIMES); }

void GameServicesController::SkipUsed() { Step(Type::USE_SKIP_X_TIMES); }

// This type has no statistic: StatOf gives null, and only the achievements advance.
void GameServicesController::RewardedVideoWatched() { Step(Type::WATCH_VIDEO_X_TIMES); }

void GameServicesController::MiniGameCompleted() { Step(Type::FINISH_X_MINIGAMES); }

void GameServicesController::ItemCollected() { Step(Type::COLLECT_X_ITEMS); }

void GameServicesController::LevelComplete() {
  Step(Type::COMPLETE_X_LEVELS);
  // Timed achievements have their own entry point and are not reached by the Step above, which
  // matches one type exactly.
  for (const Ref<SingleAchievement> achievement : achievements) {
    if (achievement->achievementType == Type::FINISH_X_LEVELS_IN_Y_MINUTES) achievement->TimedStepCompleted();
  }
}

void GameServicesController::SendScoreToLeaderboard(int score) { Adapter().PublishScoreToLeaderboard(score); }

void GameServicesController::ShowAchievements() { Adapter().ShowAchievements(); }

void GameServicesController::ShowLeaderboard() { Adapter().ShowLeaderBoard(); }

void GameServicesController::LoadGameProgress() {
  // When signed out, the adapter is asked for a sign-in that leads on to loading, so nothing needs
  // to be called again afterwards.
  Adapter().isLoggedIn ? Adapter().LoadFromCloud() : Adapter().LogInForLoad();
}

void GameServicesController::SaveGameProgress() {
  // Saving without a name lets the player pick one; LogIn(true) reaches the same picker after the
  // sign-in.
  Adapter().isLoggedIn ? Adapter().SaveToCloud() : Adapter().LogIn(true);
}

void GameServicesController::AutoSave() { Adapter().AutoSave(); }

void GameServicesController::UpdateAchivements() {
  for (const Ref<SingleAchievement> achievement : achievements) achievement->UpdateAchivement();
}

void GameServicesController::ResetAllAchievements() {
  for (const Ref<SingleAchievement> achievement : achievements) achievement->ResetAchievement();
}

void GameServicesController::FixSteamStats() {
  for (const Ref<SingleAchievement> achievement : achievements) {
    // Raises a count to the furthest achievement of its type and never lowers it: a count of 2
    // with achievements at 5 and 3 becomes 5, then stays 5.
    if (int* stat = StatOf(achievement->achievementType)) *stat = std::max(*stat, achievement->stepsCompleted);
  }
}

Routine GameServicesController::LateSetStats() { co_await Seconds(kLateStatsSeconds); }

// Several achievements may share a type, and each gets its step, but the statistic grows by one
// per event.
void GameServicesController::Step(Type type) {
  for (const Ref<SingleAchievement> achievement : achievements) {
    if (achievement->achievementType == type) achievement->StepCompleted(1);
  }
  if (int* stat = StatOf(type)) ++*stat;
}

void GameServicesController::UnlockFirst(Type type) {
  for (const Ref<SingleAchievement> achievement : achievements) {
    // Returns at the first match, so a second achievement of this type stays untouched; with no
    // match nothing happens.
    if (achievement->achievementType == type) return achievement->UnlockAchievement();
  }
}

// Gives a pointer to the member itself, so callers change the count in place. A type added without
// a case here has no statistic, and callers must check for null.
int* GameServicesController::StatOf(Type type) {
  switch (type) {
    case Type::USE_HINT_X_TIMES:
      return &hintsUsedStat;
    case Type::USE_SKIP_X_TIMES:
      return &skipsUsedStat;
    case Type::COMPLETE_X_LEVELS:
      return &levelsCompletedStat;
    case Type::FINISH_X_MINIGAMES:
      return &miniGamesCompletedStat;
    case Type::COLLECT_X_ITEMS:
      return &itemCollectedStat;
    default:
      return nullptr;
  }
}
