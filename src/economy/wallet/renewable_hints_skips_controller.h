// A free hint and a free skip that recharge over time, for editions whose help is not paid from the wallet.
#pragma once

#include "engine/core/component.h"
#include "level/hints/timed_help_button.h"

class RenewableHintsSkipsController : public Component {
 public:
  static void Describe(ClassInfo<RenewableHintsSkipsController>& info);
  void OnCreate() override { instance = this; }
  void OnFrame() override;

  bool HasHelpAvailable(TimedHelpButton::HelpType type) const;
  /// From 0 to 1, and a little more once it has recharged.
  float GetHelpPercentageFilled(TimedHelpButton::HelpType type) const;
  void HintUsed();
  void SkipUsed();

  static inline Instance<RenewableHintsSkipsController> instance;

 private:
  struct Charge {
    /// A use within `quickReuseSeconds` of the one before makes the next recharge the long one.
    void Use(const char* eventName, double quickReuseSeconds);
    void Fill(float regularSeconds, float doubleSeconds);

    bool ready = true;
    bool doubled = false;
    float filled = 1;
    float seconds = 0;
    std::optional<double> timeOfLastUse;
  };

  const Charge* ChargeOf(TimedHelpButton::HelpType type) const;

  float regularHintRechargeTime = 30;
  float regularSkipRechargeTime = 60;
  float doubleHintRechargeTime = 60;
  float doubleSkipRechargeTime = 120;
  Charge hint, skip;
};
