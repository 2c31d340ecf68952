/*
 * Checks the connection at the start and, if there is none, shows the no-internet screen and
 * checks again every second. The first check that succeeds hides that screen, stops the timer and
 * activates startObject, which is also what happens at once when the device is online.
 */
#include "services/consent/online_connection_controller.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "services/device/miscellaneous_helper.h"

REGISTER_CLASS(OnlineConnectionController, Component);

namespace {

constexpr double kSecondsBetweenChecks = 1;

}  // namespace

void OnlineConnectionController::Describe(ClassInfo<OnlineConnectionController>& info) {
  info.Field("startObject", &OnlineConnectionController::startObject)
      .Field("noInternetScreen", &OnlineConnectionController::noInternetScreen)
      .Operation("ConnectClicked", &OnlineConnectionController::ConnectClicked)
      .Operation("QuitClicked", &OnlineConnectionController::QuitClicked);
}

void OnlineConnectionController::OnStart() {
  if (MiscellaneousHelper::HasNetworkConnection()) return startObject->SetActive(true);
  noInternetScreen->SetActive(true);
  CallEvery("CheckConnection", kSecondsBetweenChecks, kSecondsBetweenChecks,
            &OnlineConnectionController::CheckConnection);
}

void OnlineConnectionController::CheckConnection() {
  if (!MiscellaneousHelper::HasNetworkConnection()) return;
  noInternetScreen->SetActive(false);
  // The name must match the one given to CallEvery, as it picks the call to stop.
  CancelCall("CheckConnection");
  startObject->SetActive(true);
}

void OnlineConnectionController::ConnectClicked() {
  Log::Info("No connection: the player goes to the settings");
  // Nothing is started from here; the repeated check notices when the connection is back.
  MiscellaneousHelper::OpenSettingsWifi();
}

void OnlineConnectionController::QuitClicked() {
  Log::Info("No connection: the player quits");
  declined = true;
  Scene::Quit();
}
