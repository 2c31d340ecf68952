/*
 * Keeps the sign-in state, achievement steps and best scores in Prefs and shows them on service
 * cards. Reports pass through Report, which refuses them until Accept has set `signedIn`;
 * achievement reports then meet in Advance, where the steps are written. Being unlocked is not
 * stored but worked out by comparing the steps with the catalogue. `signedIn` itself lives in
 * memory and starts false, so SignIn has to be called in each run even when the acceptance is
 * stored.
 */
#include "platform/profile/player_profile.h"

#include "platform/cards/service_card.h"
#include "platform/platform.h"
#include "platform/profile/achievement_catalogue.h"
#include "platform/storage/prefs.h"

namespace {

constexpr const char* kSignIn = "gameServices.signIn";
constexpr const char* kAcceptedKey = "profile.accepted";
constexpr const char* kUserIdKey = "profile.userId";
constexpr int kWhole = 100;

std::string StepsKey(const std::string& achievementId) { return "profile.steps." + achievementId; }
std::string ScoreKey(const std::string& leaderboardId) { return "profile.score." + leaderboardId; }

// Clamped on reading, so a stored count above the catalogue's number of steps still equals `steps`
// and counts as unlocked.
int StepsDone(const AchievementCatalogue::Entry& achievement) {
  return Clamp(Prefs::GetInt(StepsKey(achievement.id)), 0, achievement.steps);
}

// Moves progress upward only and announces the step that completes it. With 10 steps and 7 done, a
// report of 12 stores 10 and shows the toast; a second 12 stops at the first line, because the
// achievement is already complete.
void Advance(const AchievementCatalogue::Entry& achievement, int stepsDone) {
  if (stepsDone <= StepsDone(achievement) || StepsDone(achievement) == achievement.steps) return;
  Prefs::SetInt(StepsKey(achievement.id), std::min(stepsDone, achievement.steps));
  if (stepsDone < achievement.steps) return;
  Platform::Get().device.ShowToast(ServiceCard::Translate("Achievement unlocked") + ": " + achievement.Title());
}

}  // namespace

Request<> PlayerProfile::SignIn() {
  if (settings.Fails(kSignIn)) return Refuse<Done>(kSignIn);
  // A stored acceptance is tested before the Decline setting and so wins over it.
  if (Prefs::Has(kAcceptedKey) || settings.signIn == SignInAnswer::Accept) return Do(kSignIn, [this] { Accept(); });
  if (settings.signIn == SignInAnswer::Decline) return Refuse<Done>(kSignIn, "the player declined");

  // A call made while the card is still open shares its request instead of opening a second card.
  if (asking && !asking->IsDone()) return *asking;
  Request<> answer = asking.emplace();
  const auto card = ServiceCard::Open("profile/sign_in", [this, answer](const std::string& choice) {
    // Any other choice counts as declining and stores nothing, so a later SignIn can ask again.
    if (choice != "accept") return answer.Fail("the player declined");
    Accept();
    answer.Succeed({}, settings.LagSeconds(kSignIn));
  });
  card->SetText("PlayerName", UserName());
  return answer;
}

void PlayerProfile::Accept() {
  signedIn = true;
  Prefs::SetFlag(kAcceptedKey, true);
}

void PlayerProfile::SignOut() {
  signedIn = false;
  Prefs::Delete(kAcceptedKey);
}

std::string PlayerProfile::UserId() {
  if (!Prefs::Has(kUserIdKey)) Prefs::SetString(kUserIdKey, Random::NewGuid());
  return Prefs::GetString(kUserIdKey);
}

// The sign-in state is tested when the call is made, not when `work` runs.
Request<> PlayerProfile::Report(std::function<void()> work) const {
  constexpr const char* kCall = "gameServices.report";
  return signedIn ? Do(kCall, std::move(work)) : Refuse<Done>(kCall, "nobody is signed in");
}

Request<> PlayerProfile::ReportProgress(const std::string& achievementId, double percent) {
  return Report([=] {
    const auto& achievement = AchievementCatalogue::Shipped().At(achievementId);
    // The cast rounds down, so only the full percentage completes the steps: with 5 steps, 50
    // gives 2 and 99.9 gives 4.
    Advance(achievement, static_cast<int>(achievement.steps * Clamp(percent, 0, kWhole) / kWhole));
  });
}

Request<> PlayerProfile::Increment(const std::string& achievementId, int steps) {
  return Report([=] {
    const auto& achievement = AchievementCatalogue::Shipped().At(achievementId);
    // `steps` is capped before the addition, which keeps the sum within twice the achievement's
    // steps instead of overflowing on a huge argument.
    Advance(achievement, StepsDone(achievement) + std::min(steps, achievement.steps));
  });
}

Request<> PlayerProfile::RaiseSteps(const std::string& achievementId, int stepsDone) {
  return Report([=] { Advance(AchievementCatalogue::Shipped().At(achievementId), stepsDone); });
}

bool PlayerProfile::IsUnlocked(const std::string& achievementId) {
  const auto& achievement = AchievementCatalogue::Shipped().At(achievementId);
  return StepsDone(achievement) == achievement.steps;
}

Request<> PlayerProfile::ReportScore(const std::string& leaderboardId, int score) {
  // The stored score is read when the work runs, so a higher one written in the meantime is kept.
  return Report([key = ScoreKey(leaderboardId), score] { Prefs::SetInt(key, std::max(score, Prefs::GetInt(key))); });
}

void PlayerProfile::ShowAchievements() const {
  const auto card = ServiceCard::Open("profile/achievements");
  for (const auto& achievement : AchievementCatalogue::Shipped().achievements) {
    const auto row = card->AddRow();
    row->SetText("Heading", achievement.Title());
    row->SetText("Note", fmt::format("{} / {}", StepsDone(achievement), achievement.steps));
    row->ShowPart("Medal", StepsDone(achievement) == achievement.steps);
  }
}

void PlayerProfile::ShowLeaderboard(const std::string& leaderboardId) const {
  const auto card = ServiceCard::Open("profile/leaderboard");
  card->SetText("PlayerName", UserName());
  card->SetText("BestScore", std::to_string(Prefs::GetInt(ScoreKey(leaderboardId))));
}
