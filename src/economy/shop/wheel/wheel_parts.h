// The small parts of the wheel: a field's picture and amount, and the pin that clicks.
#pragma once

#include "engine/core/component.h"

class RewardableItem;
class Text;

class SpinTheWheelReward : public Component {
 public:
  static void Describe(ClassInfo<SpinTheWheelReward>& info);

  void SetReward(Ref<RewardableItem> item);
  void SetRewardType(int index);
  void SetAmountText(int amount);

 private:
  /// The pictures of coins, hints and skips.
  std::vector<Ref<SceneObject>> rewards;
  Ref<Text> amountText;
};

class SpinPinTrigger : public Component {
 public:
  static void Describe(ClassInfo<SpinPinTrigger>& info);
  void PinTriggered();
};
