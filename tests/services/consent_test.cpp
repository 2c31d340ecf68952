/*
 * Plays the start of the game up to the main scene, through the connection notice, the question of
 * age and the consent form, in whatever language the device is set to. The scripts act on the same
 * running game as the C++ around them, so a test can stop between two of them, read the scene or
 * turn the wheel and then play on. Stored preferences decide which screens come: with an age
 * already stored, the wheel is skipped.
 */
#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "platform/content/xml_strings.h"
#include "platform/storage/prefs.h"
#include "services/consent/custom_dialog.h"
#include "services/consent/gdpr_controller.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheWheelStepsFromItsBlankAndGivesTheLeastAge) {
  // Confirming on the blank row stores nothing. The row just before the blank stands for 18, so
  // six steps the other way run through 17, 16, 15, 14 and 13 to 12.
  Play(R"(start
          until shown BirthYear
          until text Year3 ----
          tap ConfirmYear
          expect not pref userAgePrefsKey
          tap LaterYears LaterYears LaterYears LaterYears LaterYears LaterYears
          wait 1
          tap ConfirmYear
          expect pref userAgePrefsKey 12
          until shown Services
          expect not shown ConsentForm)");
  EXPECT_FALSE(GDPRController::isFormAvailable) << "a child is never asked";
}

// The rows change places as the wheel turns: the one in the middle shows the choice.
std::string MiddleYear() {
  for (const Ref<SceneObject> row : Driver::Object("Years")->Children()) {
    // Only a row exactly in the middle counts, so the wheel must have come to rest. Callers wait
    // half a second first; otherwise they could get "none", which std::stoi cannot read.
    if (row->IsActive() && row->LocalPosition().y == 0) return row->Get<Text>()->text;
  }
  return "none";
}

TEST_F(StartUp, TheWheelTurnsByADragAlongItAndByTheMouseWheel) {
  Play("start \n until shown BirthYear \n until text Year3 ----");
  // Drawn up by three rows the earlier years come, and down by one row one later.
  Play("drag Wheel+0,-160 Wheel+0,170 \n wait 0.5");
  // The drag of 330 units moved three rows and the next one of 115 moves one; the wheel settles on
  // a whole row each time.
  const int threeEarlier = std::stoi(MiddleYear());
  Play("drag Wheel+0,60 Wheel+0,-55 \n wait 0.5");
  EXPECT_EQ(MiddleYear(), std::to_string(threeEarlier + 1));
  // Half notches add up, as a smooth wheel gives them.
  const auto turn = [&](std::initializer_list<float> notches) {
    // The pointer is brought over the wheel before it turns, and each notch gets a step of its
    // own.
    game.Move(game.Aim("Wheel"));
    for (const float notch : notches) {
      InputFeed::TurnWheel(notch);
      game.Step();
    }
    game.Wait(0.5);
  };
  // The wheel stands two rows before the blank, three back and one forward, so 0.5 + 0.5 + 1 = 2
  // notches bring it back there.
  turn({0.5f, 0.5f, 1});
  EXPECT_EQ(MiddleYear(), "----");
  Play("tap ConfirmYear \n expect not pref userAgePrefsKey");
  turn({-1});
  Play("tap ConfirmYear \n expect pref userAgePrefsKey 18");
}

TEST_F(StartUp, AFormThatArrivesInTimeWaitsForItsAnswerAndCanBeShownAgain) {
  // Four seconds are within the time the game waits for a form. Once the form is up that limit no
  // longer applies: neither the back key nor ten more seconds let the player past it, and after
  // the restart the stored answer is enough.
  Play(R"(pref userAgePrefsKey 13
          setting lag.consent.load 4
          start
          until shown ConsentForm
          key back
          wait 10
          expect not shown Services
          tap GeneralAds
          until shown Services
          restart
          until shown Services
          expect not shown ConsentForm)");
  GDPRController::instance->ShowFormFromSettings();
  Play("until shown ConsentForm \n tap PersonalisedAds \n wait 6 \n expect not shown ConsentForm");
  EXPECT_EQ(Prefs::GetString("consent.answer"), "personalised");
}

TEST_F(StartUp, ALateFormIsNotShownButOfferedInTheSettings) {
  // The wait ends after five seconds: at 4.9 s the main scene is not there, and 0.3 s later it is.
  Play("pref userAgePrefsKey 30 \n setting lag.consent.load 6 \n start \n wait 4.9 \n expect not shown Services");
  Play("wait 0.3");
  // Held while the form arrives at 6 s. Loading the scene a second time would destroy this object
  // and leave the reference empty.
  const Ref<SceneObject> services = Driver::Object("Services");
  Play("wait 2 \n expect not shown ConsentForm");
  EXPECT_TRUE(GDPRController::isFormAvailable);
  EXPECT_TRUE(services) << "the main scene is loaded only once";
}

TEST_F(StartUp, NoFailureOfTheServiceKeepsThePlayerOut) {
  Play("pref userAgePrefsKey 30");
  // One second is far below the five that a late form is given, so the player gets in because the
  // failure is noticed and not because time ran out.
  for (const char* step : {"show", "load", "update"}) {
    Play(fmt::format("setting fail.consent.{} true \n start \n wait 1 \n expect shown Services \n quit", step));
  }
}

TEST_F(StartUp, ItWaitsForAConnection) {
  Play(
      "setting reachability none \n start \n wait 3 \n tap Connect \n expect shown Toast \n expect not shown "
      "BirthYear");
  CustomDialogController::ShowDialogClicked();
  Play("expect text AlertDecline Cancel \n tap AlertConfirm \n until log 'Alert: confirmed'");
  // Nobody taps Connect again: the game notices the connection by itself and goes on.
  Play("setting reachability carrier \n until shown BirthYear \n expect not shown NoInternet");
}

TEST_F(StartUp, ItSpeaksTheDevicesLanguage) {
  // A language without a translation falls back to English, which the keys x and z then leave for
  // Dutch and return to.
  for (const auto& [code, word] : {std::pair("deu", "Weiter"), {"xx", "Continue"}}) {
    Play(fmt::format("setting language {} \n restart \n wait 0.1 \n expect text ConfirmYear {}", code, word));
  }
  Play("key x \n expect text ConfirmYear Doorgaan \n key z \n expect text ConfirmYear Continue");

  // The English file sets both the names and their order for all translations. The first text must
  // keep its two placeholders in every language, or there would be no place for the terms and the
  // policy.
  const std::vector<std::string> order = XmlStrings::Load("GdprLocalizations/en.xml").names;
  for (const std::string& file : Content::Matching("GdprLocalizations/*")) {
    const XmlStrings strings = XmlStrings::Load(file);
    EXPECT_EQ(strings.names, order) << file;
    EXPECT_THAT(strings.texts.at(0), AllOf(HasSubstr("{{TERMS_OF_USE}}"), HasSubstr("{{PRIVACY_POLICY}}"))) << file;
  }
}

}  // namespace
