/*
 * Sends the player to the Wi-Fi settings or, from the consent scene's dialog, to the quit scene.
 */
#include "ui/dialogs/small/no_internet_dialog.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "services/device/miscellaneous_helper.h"

REGISTER_CLASS(NoInternetDialog, Component);

void NoInternetDialog::Describe(ClassInfo<NoInternetDialog>& info) {
  info.Operation("ConnectButton", &NoInternetDialog::ConnectButton);
}

void NoInternetDialog::ConnectButton() { MiscellaneousHelper::OpenSettingsWifi(); }

REGISTER_CLASS(NoInternetGDPRDialog, Component);

void NoInternetGDPRDialog::Describe(ClassInfo<NoInternetGDPRDialog>& info) {
  info.Operation("Connect", &NoInternetGDPRDialog::Connect).Operation("Quit", &NoInternetGDPRDialog::Quit);
}

// Only opens the settings: it neither closes the dialog nor checks whether a connection came up.
void NoInternetGDPRDialog::Connect() {
  Log::Info("NoInternetGDPRDialog_Connect");
  MiscellaneousHelper::OpenSettingsWifi();
}

// Loads the same scene as QuitDialog, but schedules no notifications first.
void NoInternetGDPRDialog::Quit() {
  Log::Info("NoInternetGDPRDialog_Quit");
  Scene::Load("QuitScene");
}
