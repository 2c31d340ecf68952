/*
 * Runs the consent flow at startup and keeps the player's age. OnStart either shows the age
 * screen, whose answer comes back through UserAgeChoosen, or goes straight to RequestGdprStatus,
 * which updates the consent status, loads a form if there is one and shows it when consent is
 * required. A timer runs beside these routines and shares flags with them, so that whichever
 * finishes first moves the game on through ContinueToApp.
 */
#include "services/consent/gdpr_controller.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "services/consent/neutral_age_screen_controller.h"

REGISTER_CLASS(GDPRController, Component);

namespace {

// The first age that is no longer under age: 12 is under it, 13 is not.
constexpr int age_gate = 13;
// Stands in while no age is stored, as when the age screen is switched off. It lies above the
// gate, so such a player does not count as under age.
constexpr int kAssumedAge = 19;
constexpr double kTimeOutSeconds = 5;

Consent& ConsentService() { return Platform::Get().consent; }

bool Failed(const Request<>& request, const char* step) {
  if (!request.Succeeded()) Log::Info("gdpr {} error: {}", step, request.Error());
  return !request.Succeeded();
}

/// Notes, after a form has loaded, whether it is one for this player.
ConsentStatus NoteFormStatus() {
  const ConsentStatus status = ConsentService().Status();
  // Obtained counts too, so a player who has already answered can open the form again from the
  // settings.
  GDPRController::isFormAvailable = status == ConsentStatus::Required || status == ConsentStatus::Obtained;
  if (status == ConsentStatus::Required) {
    Log::Info("gdpr OnLoadConsentForm Show");
  } else {
    Log::Info("gdpr OnLoadConsentForm ContinueToApp{}", status == ConsentStatus::Obtained ? "2" : "");
  }
  return status;
}

}  // namespace

void GDPRController::Describe(ClassInfo<GDPRController>& info) {
  info.Field("_neutralAgeScreenController", &GDPRController::_neutralAgeScreenController)
      .Field("_loader", &GDPRController::_loader)
      .Field("testDevices", &GDPRController::testDevices)
      .Field("testGDPR", &GDPRController::testGDPR)
      .Field("useNeutralAgeScreen", &GDPRController::useNeutralAgeScreen)
      .Field("sceneToLoad", &GDPRController::sceneToLoad)
      .Operation("ShowFormFromSettings", &GDPRController::ShowFormFromSettings);
}

void GDPRController::OnCreate() {
  object->KeepAcrossScenes();
  instance = this;
  // Must be set before OnStart can show the screen: ConfirmBtnClicked calls it unchecked, and an
  // empty std::function throws.
  _neutralAgeScreenController->acceptBtnAction = [self = Ref(this)](int age) { self->UserAgeChoosen(age); };
}

void GDPRController::OnStart() {
  _neutralAgeScreenController->DeactivateScreen();
  if (!Prefs::Has(userAgePrefsKey) && useNeutralAgeScreen) {
    wasGdprOrNeutralAgeScreenShown = true;
    Log::Info("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
    return _neutralAgeScreenController->ActivateScreen();
  }
  Log::Info("GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status");
  Run(RequestGdprStatus());
}

int GDPRController::UserAge() { return Prefs::GetInt(userAgePrefsKey, kAssumedAge); }

void GDPRController::SetUserAge(int age) {
  Prefs::SetInt(userAgePrefsKey, age);
  Prefs::Save();
}

bool GDPRController::IsUserUnderAge() { return UserAge() < age_gate; }

void GDPRController::UserAgeChoosen(int age) {
  Log::Info("GDPR_TAG UserAgeChoosen---> {}", age);
  SetUserAge(age);
  _neutralAgeScreenController->DeactivateScreen();
  Run(RequestGdprStatus());
}

Routine GDPRController::RequestGdprStatus() {
  Log::Info("gdpr RequestGdprStatus");
  // Started before the first await, so the limit spans both the update and the loading of the
  // form.
  CallAfter("TimedOut", kTimeOutSeconds, &GDPRController::TimedOut);
  _loader->SetActive(true);
  ConsentParameters parameters;
  if (testGDPR && !testDevices.empty()) {
    Log::Info("gdpr testGDPR");
    parameters.testDevices = testDevices;
  } else {
    parameters.underAge = IsUserUnderAge();
  }

  const Request<> update = ConsentService().Update(parameters);
  co_await update;
  Log::Info("gdpr OnConsentInfoUpdated");
  if (!Failed(update, "OnConsentInfoUpdated")) {
    if (ConsentService().IsFormAvailable()) {
      Log::Info("gdpr OnConsentInfoUpdated IsConsentFormAvailable");
      co_await LoadConsentForm();
      co_return;
    }
    Log::Info("gdpr OnConsentInfoUpdated ContinueToApp");
  }
  alreadyReturned = true;
  ContinueToApp();
}

Routine GDPRController::LoadConsentForm() {
  Log::Info("gdpr LoadConsentForm ");
  const Request<> form = ConsentService().LoadForm();
  co_await form;
  // Set before the form is shown. From here on TimedOut does nothing, so the scene is not loaded
  // while the player is still reading the form.
  alreadyReturned = true;
  // A failed load skips NoteFormStatus, so isFormAvailable keeps its earlier value. After a
  // timeout a required form is not shown, because the game has already moved on.
  if (Failed(form, "OnLoadConsentForm") || NoteFormStatus() != ConsentStatus::Required) {
    ContinueToApp();
  } else if (!timedOut) {
    co_await ShowForm();
  }
}

Routine GDPRController::LoadConsentFormFromSettings() {
  const Request<> form = ConsentService().LoadForm();
  co_await form;
  if (Failed(form, "OnLoadConsentForm")) co_return;
  NoteFormStatus();
  if (isFormAvailable) co_await ShowForm();
}

Routine GDPRController::ShowForm() {
  const Request<> answered = ConsentService().ShowForm();
  co_await answered;
  // Loads the form again without waiting for it, which also renews isFormAvailable from the status
  // after the answer.
  if (!Failed(answered, "OnShowForm")) Run(LoadConsentForm());
  ContinueToApp();
}

void GDPRController::TimedOut() {
  if (alreadyReturned) return;
  timedOut = true;
  ContinueToApp();
}

void GDPRController::ContinueToApp() {
  // The exchange returns the old flag, so a late answer after a timeout, or a form opened from the
  // settings, does not load the scene a second time.
  if (!std::exchange(didContinueToApp, true)) Scene::Load(sceneToLoad);
}
