/*
 * Shows a two-button system alert and passes the answer to one of two callbacks. The controller
 * fills the bridge with texts and callbacks in OnStart, and its click handlers then only show or
 * hide the alert. Without a bridge they do nothing.
 */
#include "services/consent/custom_dialog.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"

REGISTER_CLASS(CustomDialogBridge, Component);
REGISTER_CLASS(CustomDialogController, Component);

namespace {

Ref<CustomDialogBridge> Bridge() { return CustomDialogBridge::_customDialogBridgeInstance; }

}  // namespace

void CustomDialogBridge::SetTexts(std::string title, std::string confirm, std::string decline) {
  alert = {std::move(title), std::move(confirm), std::move(decline)};
}

void CustomDialogBridge::SetDelegates(std::function<void()> confirm, std::function<void()> decline) {
  _confirmClickedDelegate = std::move(confirm);
  _declineClickedDelegate = std::move(decline);
}

void CustomDialogBridge::ShowDialog() {
  Platform::Get().device.ShowAlert(alert).Then(this, [this](const Request<bool>& confirmed) {
    if (!confirmed.Succeeded()) return;
    // The callback is looked up when the answer comes, so delegates replaced while the alert is
    // open get that answer. A failed request calls neither, and an unset one is skipped, since
    // calling an empty std::function throws.
    const std::function<void()>& receiver = confirmed.Result() ? _confirmClickedDelegate : _declineClickedDelegate;
    if (receiver) receiver();
  });
}

void CustomDialogBridge::HideDialog() { Platform::Get().device.HideAlert(); }

void CustomDialogController::Describe(ClassInfo<CustomDialogController>& info) {
  info.Operation("ShowDialogClicked", &CustomDialogController::ShowDialogClicked)
      .Operation("HideDialogClicked", &CustomDialogController::HideDialogClicked)
      .Operation("DidGoOnline", &CustomDialogController::DidGoOnline);
}

void CustomDialogController::OnStart() {
  // The bridge has to exist by now, as this is where the controller sets it up.
  if (!Bridge()) return;
  Bridge()->SetTexts("No net! Go to settings", "Go to setts", "Cancel");
  Bridge()->SetDelegates(ConfirmCliked, DeclineCliked);
}

void CustomDialogController::ShowDialogClicked() {
  if (Bridge()) Bridge()->ShowDialog();
}

void CustomDialogController::HideDialogClicked() {
  if (Bridge()) Bridge()->HideDialog();
}
