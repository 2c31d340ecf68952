/*
 * Fills a wheel field with the picture and amount of its reward, and clicks when the pin is
 * triggered; SpinTheWheelDialog calls SetReward for each field once at its start.
 */
#include "economy/shop/wheel/wheel_parts.h"

#include "economy/sound_cue.h"
#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(SpinTheWheelReward, Component);
REGISTER_CLASS(SpinPinTrigger, Component);

void SpinTheWheelReward::Describe(ClassInfo<SpinTheWheelReward>& info) {
  info.Field("rewards", &SpinTheWheelReward::rewards).Field("amountText", &SpinTheWheelReward::amountText);
  info.Operation("SetRewardType", &SpinTheWheelReward::SetRewardType)
      .Operation("SetAmountText", &SpinTheWheelReward::SetAmountText);
}

void SpinTheWheelReward::SetReward(Ref<RewardableItem> item) {
  ShowFirstKind(*item, rewards);
  SetAmountText(item->FirstAmount());
  // An item without rewards has no amount to show, so its text is hidden.
  amountText->object->SetActive(!item->rewards.empty());
}

// The index follows the order of the pictures: coins, hints, skips.
void SpinTheWheelReward::SetRewardType(int index) { ShowOnly(rewards, index); }

// An amount of 5 reads "X5".
void SpinTheWheelReward::SetAmountText(int amount) { amountText->text = fmt::format("X{}", amount); }

void SpinPinTrigger::Describe(ClassInfo<SpinPinTrigger>& info) {
  info.Operation("PinTriggered", &SpinPinTrigger::PinTriggered);
}

void SpinPinTrigger::PinTriggered() { PlayCue(SoundItem::Wheel_Arrow_Click); }
