// The device's own alert with two buttons, set up as a prompt about a missing connection. Content shows and hides it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "platform/device/device.h"

class CustomDialogBridge : public Component {
 public:
  static inline Instance<CustomDialogBridge> _customDialogBridgeInstance;

  CustomDialogBridge() { _customDialogBridgeInstance = this; }

  void SetTexts(std::string title, std::string confirm, std::string decline);
  /// Like every answer of a service, the clicks arrive on the main thread.
  void SetDelegates(std::function<void()> confirm, std::function<void()> decline);
  void ShowDialog();
  void HideDialog();

 private:
  Device::Alert alert;
  std::function<void()> _confirmClickedDelegate, _declineClickedDelegate;
};

class CustomDialogController : public Component {
 public:
  static void Describe(ClassInfo<CustomDialogController>& info);
  void OnStart() override;

  static void ShowDialogClicked();
  static void HideDialogClicked();
  static void DidGoOnline() { Log::Info("Alert: the device went online"); }
  static void ConfirmCliked() { Log::Info("Alert: confirmed"); }
  static void DeclineCliked() { Log::Info("Alert: declined"); }
};
