/*
 * Signs the player in to the platform's game service, reports scores and achievements there, and
 * moves saved games to and from the cloud. The slow work runs as routines that wait for the
 * service's requests. Successful sign-ins lead to SignedIn, which sets the flags that other
 * methods test: achievement reports need `initialized`, saving needs `isLoggedIn`, and publishing
 * a score needs both. Loading lets the player pick a game, passes its bytes to SaveLoadController
 * and remembers its name for autosaves.
 */
#include "services/gameservices/custom_google_game_center_controller.h"

#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "engine/render/pictures/bitmap.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/gameservices/game_services_controller.h"
#include "services/gameservices/saves/save_load_controller.h"

REGISTER_CLASS(CustomGoogleGameCenterController, Component);

namespace {

constexpr const char* kTriedKey = "TriedToLogInFirstTimeGPG";
constexpr const char* kDidLogInKey = "DidLogInGPG";
constexpr int kLateSignInChecks = 10;
constexpr double kSecondsBetweenChecks = 0.5;
constexpr double kLoaderSeconds = 1;
constexpr double kUnlocked = 100;

const SavedGames::Picker kLoadPicker = {.title = "Select saved game to load", .mostShown = 1, .allowDelete = true};
const SavedGames::Picker kSavePicker = {
    .title = "Save game progress", .mostShown = 4, .allowCreate = true, .allowDelete = true};

PlayerProfile& Profile() { return Platform::Get().profile; }
SavedGames& Games() { return Platform::Get().savedGames; }

// True means failure, already logged, so a routine can test and leave in one line.
template <class T>
bool Failed(const Request<T>& request, const char* warning) {
  if (!request.Succeeded()) Log::Warning("{}{}", warning, request.Error());
  return !request.Succeeded();
}

double PlayedSeconds() {
  const float counted = SaveLoadController::instance->userInventory->secondsInGame;
  // A counter of exactly 0 is treated as not counted, and the clock's value is used in its place.
  return counted != 0 ? counted : Clock::Real();
}

}  // namespace

void CustomGoogleGameCenterController::Describe(ClassInfo<CustomGoogleGameCenterController>& info) {
  info.Field("gpgLeaderboardId", &CustomGoogleGameCenterController::gpgLeaderboardId)
      .Field("mAutoSaveName", &CustomGoogleGameCenterController::mAutoSaveName)
      .Field("mScreenImage", &CustomGoogleGameCenterController::mScreenImage)
      .Field("loadingObject", &CustomGoogleGameCenterController::loadingObject)
      .Operation("LogIn", &CustomGoogleGameCenterController::LogIn)
      .Operation("LogOut", &CustomGoogleGameCenterController::LogOut);
}

void CustomGoogleGameCenterController::Initialize() {
  if (isLoggedIn || currentlyLoggingIn) return Log::Warning("Ignoring repeated call to Authenticate().");
  // Signs in unasked if the first-time key can be claimed or an earlier sign-in left its mark.
  // LogOut deletes that mark, so the second condition no longer holds for a player who signed out.
  if (Prefs::Claim(kTriedKey) || Prefs::Has(kDidLogInKey)) LogIn(false);
  initialized = true;
}

void CustomGoogleGameCenterController::LogIn(bool save) {
  if (IsUserLoggedIn()) return SignedIn();
  Run(Authenticate([this, save] {
    if (save) SaveToCloud();
  }));
}

void CustomGoogleGameCenterController::LogInForLoad() {
  if (IsUserLoggedIn()) return LoadFromCloud();
  Run(Authenticate([this] { LoadFromCloud(); }));
}

void CustomGoogleGameCenterController::LogOut() {
  isLoggedIn = false;
  Prefs::Delete(kDidLogInKey);
  Profile().SignOut();
}

bool CustomGoogleGameCenterController::IsUserLoggedIn() const { return Profile().IsSignedIn(); }

Routine CustomGoogleGameCenterController::Authenticate(std::function<void()> afterwards) {
  currentlyLoggingIn = true;
  const Request<> signIn = Profile().SignIn();
  co_await signIn;
  // Cleared before the result is looked at, so a failed attempt does not leave Initialize refusing
  // later calls.
  currentlyLoggingIn = false;
  if (signIn.Succeeded()) {
    SignedIn();
    afterwards();
  } else {
    Log::Info("greska u logovanju");
    co_await PollForLateSignIn();
  }
}

// A service may complete a sign-in shortly after it has reported a failure.
Routine CustomGoogleGameCenterController::PollForLateSignIn() {
  // Ten checks half a second apart, so about five seconds in all. The loop also ends once another
  // path has set isLoggedIn, which keeps SignedIn from running again for the same sign-in.
  for (int check = 0; check < kLateSignInChecks && !isLoggedIn; ++check) {
    if (IsUserLoggedIn()) co_return SignedIn();
    co_await Seconds(kSecondsBetweenChecks);
  }
}

void CustomGoogleGameCenterController::SignedIn() {
  // A sign-in from a save or load button may come before Initialize, which then refuses to run.
  isLoggedIn = initialized = true;
  // Only the presence of the key counts, since Initialize asks whether it exists and not what it
  // holds.
  Prefs::SetString(kDidLogInKey, "aaa");
  Constants::myPlayerName = Profile().UserName();
  Constants::myAvatarUrl = Profile().AvatarAddress();
  Prefs::SetString("playerName", Constants::myPlayerName);
  Prefs::SetString("playerAvatarURL", Constants::myAvatarUrl);
  GameServicesController::instance->SuccessfulLogIn();
}

void CustomGoogleGameCenterController::PublishScoreToLeaderboard(int score) {
  if (!initialized) return;
  Log::Info("Score for the leaderboard {}: {}", gpgLeaderboardId, score);
  // Tested after the log line, so the score shows in the log even when it is not sent.
  if (!isLoggedIn) return;
  Profile().ReportScore(gpgLeaderboardId, score).Then(this, [](const Request<>& report) {
    Log::Info("The score was {}", report.Succeeded() ? "taken" : "not taken");
  });
}

void CustomGoogleGameCenterController::UnlockAchievement(const std::string& achId) {
  if (initialized) Profile().ReportProgress(achId, kUnlocked);
}

void CustomGoogleGameCenterController::IncrementAchievement(const std::string& achId, int steps) {
  if (initialized) Profile().Increment(achId, steps);
}

void CustomGoogleGameCenterController::RaiseAchievement(const std::string& achId, int stepsDone) {
  if (initialized) Profile().RaiseSteps(achId, stepsDone);
}

void CustomGoogleGameCenterController::ShowAchievements() {
  Run(ShowScreen([] { Profile().ShowAchievements(); }));
}

void CustomGoogleGameCenterController::ShowLeaderBoard() {
  Run(ShowScreen([this] { Profile().ShowLeaderboard(gpgLeaderboardId); }));
}

Routine CustomGoogleGameCenterController::ShowScreen(std::function<void()> show) {
  if (!initialized) Initialize();
  if (!isLoggedIn) {
    const Request<> signIn = Profile().SignIn();
    co_await signIn;
    if (!signIn.Succeeded()) co_return;
    // Initialize may have started a sign-in of its own that finished during the wait; the second
    // test keeps SignedIn from running twice.
    if (!isLoggedIn) SignedIn();
    // By then the service has taken what the sign-in reported.
    co_await NextFrame();
  }
  show();
}

void CustomGoogleGameCenterController::SaveToCloud(const std::string& filename) {
  if (!isLoggedIn) return;
  mSaving = true;
  Run(Save(filename));
}

// `name` is taken by value because the routine outlives the call that started it: a reference to
// the caller's string could dangle after the first wait.
Routine CustomGoogleGameCenterController::Save(std::string name) {
  if (name.empty()) {
    const Request<std::string> picked = Games().Pick(kSavePicker);
    co_await picked;
    if (Failed(picked, "Error selecting save game: ")) co_return;
    name = picked.Result();
    // A pick can succeed without a name, as the picker lets the player create a new game; the
    // local time then supplies one, so that Open does not get an empty name.
    if (name.empty()) name = "save" + BinaryDateString::From(Clock::LocalNow(), DateKind::Local);
  }
  const Request<SavedGame> opened = Games().Open(name);
  co_await opened;
  if (Failed(opened, "Error opening game: ")) co_return;

  // Changes are made to a copy and go out together in Commit, so a failure to pick or open leaves
  // the stored game as it was.
  SavedGame game = opened.Result();
  game.description = DescribeSave(name);
  game.playedSeconds = PlayedSeconds();
  // The cover is optional; without a screen image an empty one is passed along.
  const std::string cover = mScreenImage ? mScreenImage.ToBitmap().EncodePng() : "";
  const Request<> written = Games().Commit(game, SaveLoadController::instance->GetCustomSaveData(), cover);
  co_await written;
  if (!Failed(written, "Error saving game: ")) Log::Info("Game {} written", game.description);
}

std::string CustomGoogleGameCenterController::DescribeSave(const std::string& name) const {
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
  // Month and day are padded to two digits, so month 3 and day 5 read 03-05. The prefix appears
  // only when the name equals mAutoSaveName, the name last loaded or set in content.
  return fmt::format("{}Device {} at {}-{:02}-{:02} Levels Completed {}", name == mAutoSaveName ? "AutoSave_" : "",
                     Platform::Get().device.Name(), static_cast<int>(today.year()),
                     static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()),
                     LevelOrder::instance->activeLevelIndex);
}

Routine CustomGoogleGameCenterController::Load() {
  const Request<std::string> picked = Games().Pick(kLoadPicker);
  co_await picked;
  if (Failed(picked, "Error selecting save game: ")) co_return;

  // Shown only after a successful pick, so a failed one leaves no loader on screen.
  loadingObject->SetActive(true);
  // As a routine of its own, so that the loader goes away however that ends.
  const RoutineHandle applying = Run(Apply(picked.Result()));
  co_await applying;
  // Reached whether Apply loaded the game or gave up, since it signals failure only by returning
  // early; the loader then stays one more second.
  CallAfter("DisableLoader", kLoaderSeconds, &CustomGoogleGameCenterController::DisableLoader);
}

Routine CustomGoogleGameCenterController::Apply(std::string name) {
  const Request<SavedGame> opened = Games().Open(name);
  co_await opened;
  if (Failed(opened, "Error opening game: ")) co_return;

  const Request<std::string> data = Games().Read(name);
  co_await data;
  if (Failed(data, "Error reading game: ")) co_return;
  // An empty game is not a failure: its name is still remembered below. Data that
  // SaveLoadController rejects leaves mAutoSaveName unchanged.
  if (data.Result().empty()) {
    Log::Info("No data saved to the cloud yet...");
  } else if (!SaveLoadController::instance->SetCustomSaveFromBytes(data.Result())) {
    co_return;
  }
  // Only now: the next autosave must not overwrite a saved game that could not be loaded.
  mAutoSaveName = name;
}

void CustomGoogleGameCenterController::DisableLoader() { loadingObject->SetActive(false); }
