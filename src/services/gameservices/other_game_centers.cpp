/*
 * Signs in to the platform's profile and holds back what needs an account. Unlocking and the two
 * screens go through WhenSignedIn, which acts at once or stores the action and starts a sign-in;
 * SignedIn then runs it. Scores and partial progress go straight to the profile. The other classes
 * are only registered.
 */
#include "services/gameservices/other_game_centers.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/gameservices/game_services_controller.h"
#include "services/gameservices/saves/save_load_controller.h"

REGISTER_CLASS(CustomAppleGameCenterController, Component);
REGISTER_CLASS(CustomHuaweiGameCenterController, Component);
REGISTER_CLASS(CustomEpicGameCenterController, Component);
REGISTER_CLASS(CustomSteamGameCenterController, Component);
REGISTER_CLASS(SteamManager, Component);

namespace {

constexpr double kUnlocked = 100;

PlayerProfile& Profile() { return Platform::Get().profile; }

}  // namespace

void CustomAppleGameCenterController::Describe(ClassInfo<CustomAppleGameCenterController>& info) {
  info.Field("leaderboardId", &CustomAppleGameCenterController::leaderboardId)
      .Operation("Initialize", &CustomAppleGameCenterController::Initialize)
      .Operation("ShowAchievements", &CustomAppleGameCenterController::ShowAchievements)
      .Operation("ShowLeaderboard", &CustomAppleGameCenterController::ShowLeaderboard);
}

void CustomAppleGameCenterController::Initialize() {
  // A failed sign-in leaves the flag up, so calling this again does nothing; WhenSignedIn lowers
  // it to allow another try.
  if (std::exchange(startedAuth, true)) return;
  Profile().SignIn().Then(this, [this](const Request<>& signIn) {
    if (signIn.Succeeded()) SignedIn();
  });
}

void CustomAppleGameCenterController::SignedIn() {
  loggedIn = true;
  Constants::myPlayerName = Profile().UserName();
  Prefs::SetString("playerName", Constants::myPlayerName);
  Prefs::SetString("playerAvatarURL", Constants::myAvatarUrl);
  GameServicesController::instance->SuccessfulLogIn();
  // The slot is emptied before the action runs, so the action can store a new one, and a later
  // sign-in does not repeat it.
  if (pendingAction) std::exchange(pendingAction, {})();
}

void CustomAppleGameCenterController::WhenSignedIn(std::function<void()> action) {
  if (loggedIn) return action();
  // Stored before the sign-in starts, so it is in place however soon that succeeds. After a
  // failure it stays for the next success.
  pendingAction = std::move(action);
  startedAuth = false;
  Initialize();
}

void CustomAppleGameCenterController::UnlockAch(const std::string& achId) {
  // The id is copied, because the caller's string may be gone by the time the sign-in finishes.
  WhenSignedIn([this, achId] { SetAchievementProgress(achId, kUnlocked); });
}

void CustomAppleGameCenterController::SetAchievementProgress(const std::string& achId, double progress) {
  // Progress is kept within 0 to 100: 130 is reported as 100.
  Profile().ReportProgress(achId, Clamp(progress, 0, kUnlocked));
}

void CustomAppleGameCenterController::PublishScoreToLeaderboard(int score) {
  Profile().ReportScore(leaderboardId, score);
}

void CustomAppleGameCenterController::ShowAchievements() {
  WhenSignedIn([] { Profile().ShowAchievements(); });
}

void CustomAppleGameCenterController::ShowLeaderboard() {
  WhenSignedIn([this] { Profile().ShowLeaderboard(leaderboardId); });
}

void CustomAppleGameCenterController::AutoSave() { SaveLoadController::instance->SaveGameToFileSlot(0, true); }
