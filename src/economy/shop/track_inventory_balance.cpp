/*
 * Keeps a text in step with one wallet balance. A wallet event stores the new target in
 * newBalance, and OnFrame then moves the shown value towards it in timed steps until the two are
 * equal. Show is the one place that changes the shown value, so text and balance stay together.
 */
#include "economy/shop/track_inventory_balance.h"

#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "engine/text/world_text.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(TrackInventoryBalance, Component);

namespace {

constexpr double kWaitForWalletSeconds = 0.2;

/// Large strides while far away, single ones at the end.
int StepFor(int64_t distance) {
  // Ordered from the largest threshold down, as the first match wins. Each step is smaller than
  // its threshold, so counting cannot overshoot: a distance of 5200 gives 1000, the remaining 4200
  // gives 500, and exactly 10 gives 1.
  constexpr std::pair<int, int> kStepBeyond[] = {{5000, 1000}, {1000, 500}, {500, 100}, {100, 10}, {10, 5}};
  for (const auto& [beyond, step] : kStepBeyond) {
    if (distance > beyond) return step;
  }
  return 1;
}

}  // namespace

void TrackInventoryBalance::Describe(ClassInfo<TrackInventoryBalance>& info) {
  info.Field("itemType", &TrackInventoryBalance::itemType)
      .Field("trackInstant", &TrackInventoryBalance::trackInstant)
      .Field("refreshTime", &TrackInventoryBalance::refreshTime)
      .Field("prefix", &TrackInventoryBalance::prefix)
      .Field("sufix", &TrackInventoryBalance::sufix)
      .Field("refreshOnEnable", &TrackInventoryBalance::refreshOnEnable);
  info.Operation("BalanceChanged", &TrackInventoryBalance::BalanceChanged)
      .Operation("SetText", &TrackInventoryBalance::SetText);
}

void TrackInventoryBalance::OnEnable() {
  if (EconomyManager::instance) return SetListener();
  CallAfter("SetListener", kWaitForWalletSeconds, &TrackInventoryBalance::SetListener);
}

void TrackInventoryBalance::OnDisable() {
  // Otherwise a wait begun in OnEnable could still subscribe a component that has been disabled.
  CancelCall("SetListener");
  EconomyManager::refreshInventory.Remove(this);
}

void TrackInventoryBalance::SetListener() {
  BalanceChanged();
  EconomyManager::refreshInventory.Add(this, &TrackInventoryBalance::BalanceChanged);
  // With refreshOnEnable off, a text enabled again counts on from the value it last showed.
  if (refreshOnEnable) Show(newBalance);
}

void TrackInventoryBalance::BalanceChanged() {
  newBalance = EconomyManager::instance->GetBalance(itemType);
  // The first value is shown at once, since there is nothing yet to count from.
  if (trackInstant || !balance) Show(newBalance);
}

void TrackInventoryBalance::OnFrame() {
  // At most one step is taken per frame, however small refreshTime is.
  if (!balance || *balance == newBalance || Clock::Now() - timeOfLastRefresh <= refreshTime) return;
  timeOfLastRefresh = Clock::Now();
  // Widened to 64 bits so that the difference of two distant int values cannot overflow.
  const int step = StepFor(std::abs(int64_t{newBalance} - *balance));
  Show(newBalance > *balance ? *balance + step : *balance - step);
}

void TrackInventoryBalance::Show(int value) {
  balance = value;
  SetText(std::to_string(value));
}

void TrackInventoryBalance::SetText(const std::string& text) {
  // Works on either kind of text; without a Text the component needs a WorldText.
  Lettering& label = Get<Text>() ? static_cast<Lettering&>(*Get<Text>()) : *Get<WorldText>();
  label.text = prefix + text + sufix;
}
