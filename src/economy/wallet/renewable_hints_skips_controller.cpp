/*
 * Keeps two independent charges, one for hints and one for skips, that start full, empty on use
 * and refill by frame time. `OnFrame` advances both, the queries only read them, and `HintUsed`
 * and `SkipUsed` start a new recharge.
 */
#include "economy/wallet/renewable_hints_skips_controller.h"

#include "engine/assets/describe.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(RenewableHintsSkipsController, Component);

namespace {

constexpr double kQuickHintReuseSeconds = 60;
constexpr double kQuickSkipReuseSeconds = 120;

}  // namespace

void RenewableHintsSkipsController::Describe(ClassInfo<RenewableHintsSkipsController>& info) {
  info.Field("regularHintRechargeTime", &RenewableHintsSkipsController::regularHintRechargeTime)
      .Field("regularSkipRechargeTime", &RenewableHintsSkipsController::regularSkipRechargeTime)
      .Field("doubleHintRechargeTime", &RenewableHintsSkipsController::doubleHintRechargeTime)
      .Field("doubleSkipRechargeTime", &RenewableHintsSkipsController::doubleSkipRechargeTime);
  info.Operation("HintUsed", &RenewableHintsSkipsController::HintUsed)
      .Operation("SkipUsed", &RenewableHintsSkipsController::SkipUsed);
}

void RenewableHintsSkipsController::OnFrame() {
  hint.Fill(regularHintRechargeTime, doubleHintRechargeTime);
  skip.Fill(regularSkipRechargeTime, doubleSkipRechargeTime);
}

bool RenewableHintsSkipsController::HasHelpAvailable(TimedHelpButton::HelpType type) const {
  // Null for a help type with no charge, which then reads as unavailable and 0 filled.
  const Charge* charge = ChargeOf(type);
  return charge && charge->ready;
}

float RenewableHintsSkipsController::GetHelpPercentageFilled(TimedHelpButton::HelpType type) const {
  const Charge* charge = ChargeOf(type);
  return charge ? charge->filled : 0;
}

void RenewableHintsSkipsController::HintUsed() { hint.Use("hint_used", kQuickHintReuseSeconds); }

void RenewableHintsSkipsController::SkipUsed() { skip.Use("skip_used", kQuickSkipReuseSeconds); }

auto RenewableHintsSkipsController::ChargeOf(TimedHelpButton::HelpType type) const -> const Charge* {
  if (type == TimedHelpButton::HelpType::HintHelp) return &hint;
  return type == TimedHelpButton::HelpType::SkipHelp ? &skip : nullptr;
}

void RenewableHintsSkipsController::Charge::Use(const char* eventName, double quickReuseSeconds) {
  // A use during the recharge changes nothing, not even `timeOfLastUse`.
  if (!ready) return Log::Info("ne radi nista");
  if (EventLoggingController::instance) EventLoggingController::instance->LogSteamEvent(eventName);
  ready = false;
  filled = seconds = 0;
  // Compares with the previous use, so it must run before the next line overwrites that time. With
  // the default times, hints used at 100 s and 150 s are 50 s apart, under 60, so the second
  // recharge takes 60 s instead of 30. A first use is never doubled.
  doubled = timeOfLastUse && Clock::Real() - *timeOfLastUse < quickReuseSeconds;
  timeOfLastUse = Clock::Real();
}

void RenewableHintsSkipsController::Charge::Fill(float regularSeconds, float doubleSeconds) {
  if (ready) return;
  // Tests the value of the frame before, so the charge becomes ready one frame after `filled`
  // reaches 1, and `filled` is updated once more in that frame.
  ready = filled >= 1;
  filled = seconds / (doubled ? doubleSeconds : regularSeconds);
  seconds += Clock::Delta();
}
