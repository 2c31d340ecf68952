/*
 * Reads the charge of one kind of help each frame and shows the fill, its edge line and the
 * overlay, with icon and text faded, while it is below full. OnEnable sets the look at once; after
 * that OnFrame switches it only when the charge crosses 1 and moves the fill in between.
 */
#include "level/hints/timed_help_button.h"

#include "economy/wallet/renewable_hints_skips_controller.h"
#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(TimedHelpButton, Component);

namespace {

constexpr float kBarWidth = 559;
constexpr float kChargingAlpha = 0.7f;

}  // namespace

void TimedHelpButton::Describe(ClassInfo<TimedHelpButton>& info) {
  info.Field("helpType", &TimedHelpButton::helpType)
      .Field("leftFillImage", &TimedHelpButton::leftFillImage)
      .Field("lineTransform", &TimedHelpButton::lineTransform)
      .Field("iconImage", &TimedHelpButton::iconImage)
      .Field("overlayImage", &TimedHelpButton::overlayImage)
      .Field("helpText", &TimedHelpButton::helpText);
}

// Sets the look in both cases, as the one left from the last time may be out of date.
void TimedHelpButton::OnEnable() {
  const bool ready = RenewableHintsSkipsController::instance->HasHelpAvailable(helpType);
  Log::Info("isHelpReady: {} helpType: {}", ready ? "True" : "False", EnumName(helpType));
  ready ? DisableFill() : EnableFill();
}

void TimedHelpButton::OnFrame() {
  currentFill = RenewableHintsSkipsController::instance->GetHelpPercentageFilled(helpType);
  if (currentFill < 1) {
    if (!fillEnabled) EnableFill();
    RefreshFill();
  } else if (fillEnabled) {
    DisableFill();
  }
}

void TimedHelpButton::ShowCharging(bool charging) {
  fillEnabled = charging;
  leftFillImage->object->SetActive(charging);
  lineTransform->SetActive(charging);
  overlayImage->object->SetActive(charging);
  iconImage->color = helpText->color = Color().WithAlpha(charging ? kChargingAlpha : 1);
}

void TimedHelpButton::RefreshFill() {
  leftFillImage->fillAmount = currentFill;
  // Places the line around the middle of a bar 559 wide: a fill of 0 gives -279.5, 0.5 gives 0 and
  // 1 gives 279.5.
  lineTransform->SetLocalPosition(WithX(lineTransform->LocalPosition(), (currentFill - 0.5f) * kBarWidth));
}
