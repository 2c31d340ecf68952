// The start of the game: asks for the birth year and for consent where that is needed, then loads the main scene, once,
// and within five seconds if the consent service does not answer. It lives on so that the settings can ask again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class NeutralAgeScreenController;

class GDPRController : public Component {
 public:
  static constexpr const char* userAgePrefsKey = "userAgePrefsKey";
  static inline Instance<GDPRController> instance;
  /// There is a consent form for this player, so the settings may offer it.
  static inline Static<bool> isFormAvailable;
  /// The birth-year screen was shown in this run.
  static inline Static<bool> wasGdprOrNeutralAgeScreenShown;

  static void Describe(ClassInfo<GDPRController>& info);
  void OnCreate() override;
  void OnStart() override;

  static int UserAge();
  static void SetUserAge(int age);
  static bool IsUserUnderAge();

  void UserAgeChoosen(int age);
  void ShowFormFromSettings() { Run(LoadConsentFormFromSettings()); }

 private:
  Routine RequestGdprStatus();
  Routine LoadConsentForm();
  Routine LoadConsentFormFromSettings();
  Routine ShowForm();
  void TimedOut();
  void ContinueToApp();

  Ref<NeutralAgeScreenController> _neutralAgeScreenController;
  Ref<SceneObject> _loader;
  /// With `testGDPR`, these devices are asked for consent wherever they are.
  std::vector<std::string> testDevices;
  bool testGDPR = false;
  bool useNeutralAgeScreen = true;
  std::string sceneToLoad = "main";

  bool alreadyReturned = false, timedOut = false, didContinueToApp = false;
};
