/*
 * Counts the steps of an achievement, decides when it is done, and passes that on to the game
 * service, the stored record and analytics. OnEnable lays the stored JSON over the asset's own
 * values. Once achievementDone is set, further steps return at once, while unlocking directly
 * reports again.
 */
#include "services/gameservices/single_achievement.h"

#include "engine/assets/describe.h"
#include "platform/storage/prefs.h"
#include "services/analytics/event_logging_controller.h"
#include "services/gameservices/custom_google_game_center_controller.h"

REGISTER_CLASS(SingleAchievement, Asset);

void SingleAchievement::Describe(ClassInfo<SingleAchievement>& info) {
  info.Field("isIncremental", &SingleAchievement::isIncremental)
      .Field("googleAchId", &SingleAchievement::googleAchId)
      .Field("appleAchId", &SingleAchievement::appleAchId)
      .Field("steamAchId", &SingleAchievement::steamAchId)
      .Field("huaweiAchId", &SingleAchievement::huaweiAchId)
      .Field("achievementName", &SingleAchievement::achievementName)
      .Field("achievementType", &SingleAchievement::achievementType)
      .Field("steps", &SingleAchievement::steps)
      .Field("stepsCompleted", &SingleAchievement::stepsCompleted)
      .Field("achievementDone", &SingleAchievement::achievementDone)
      .Field("numberOfMinutes", &SingleAchievement::numberOfMinutes);
}

void SingleAchievement::OnEnable() {
  if (Prefs::Has(Key())) ReadJson(*this, Prefs::GetString(Key()));
}

void SingleAchievement::StepCompleted(int numberOfSteps) {
  if (achievementDone) return;
  if (!isIncremental) return UnlockAchievement();
  // Stops at the largest int instead of overflowing: 2147483640 completed plus 10 steps is first
  // lowered to 2147483637, and the sum is 2147483647. This holds for step counts of zero or more.
  stepsCompleted = std::min(stepsCompleted, std::numeric_limits<int>::max() - numberOfSteps) + numberOfSteps;
  CustomGoogleGameCenterController::instance->IncrementAchievement(googleAchId, numberOfSteps);
  achievementDone = stepsCompleted >= steps;
  if (achievementDone) ReportToAnalytics();
  Store();
}

void SingleAchievement::TimedStepCompleted() {
  if (achievementDone) return;
  timesOfSteps.push_back(Clock::UtcNow());
  if (std::ssize(timesOfSteps) < steps) return;
  // Looks only at the latest steps. With 3 steps in 10 minutes and steps at minutes 0, 8, 12 and
  // 15, the third spans 12 minutes and fails, the fourth spans 8 to 15 and unlocks. The max keeps
  // the iterator off end() when steps is 0.
  const Moment first = *(timesOfSteps.end() - std::max(steps, 1));
  if (timesOfSteps.back() - first <= std::chrono::minutes(numberOfMinutes)) UnlockAchievement();
}

void SingleAchievement::UnlockAchievement() {
  // Set before Store, so that the written record already says done.
  achievementDone = true;
  CustomGoogleGameCenterController::instance->UnlockAchievement(googleAchId);
  Store();
  ReportToAnalytics();
}

void SingleAchievement::UpdateAchivement() {
  // An incremental achievement that is marked done must also have its full step count before it is
  // reported again.
  if (achievementDone && (!isIncremental || stepsCompleted >= steps)) UnlockAchievement();
  Store();
}

void SingleAchievement::CatchUp() const {
  CustomGoogleGameCenterController& service = *CustomGoogleGameCenterController::instance;
  // The service gets the total here, whereas StepCompleted sends it only the new steps.
  achievementDone ? service.UnlockAchievement(googleAchId) : service.RaiseAchievement(googleAchId, stepsCompleted);
}

void SingleAchievement::ResetAchievement() {
  achievementDone = false;
  stepsCompleted = 0;
  Prefs::Delete(Key());
}

std::string SingleAchievement::Key() const { return "AchievementSaved" + EnumName(achievementName); }

void SingleAchievement::Store() const { Prefs::SetString(Key(), WriteJson(*this)); }

void SingleAchievement::ReportToAnalytics() const {
  if (EventLoggingController::instance) {
    EventLoggingController::instance->LogAchievementCompleted(EnumName(achievementName));
  }
}
