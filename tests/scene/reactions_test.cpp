/*
 * Fires reactions by name and checks what the thing that listens for them does to the rest of the
 * game. Most rooms hold one thing, Prop, whose ReactionObject lists events; an event answers when
 * its id, completion type and level fit, after its own delay. Fire raises the reaction and, where
 * given, lets that much time pass, so many checks sit just before or just after a delay. Settings
 * kept in statics are changed after Enter and before the Fire that depends on them.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "level/zones/zoom_zone_controller.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_object.h"
#include "scene/reactions/reaction_simulator.h"
#include "scene/reactions/reaction_sources.h"
#include "scene/room_test.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_controller.h"

namespace {

// Builds the rooms for these tests around a single reacting thing, so that a test only writes the
// events it is about.
class ReactionsTest : public RoomTest {
 protected:
  /// A thing named "Prop" at the origin that answers with these events.
  static std::string Prop(std::string_view events, std::string_view components = R"("Sprite": {})") {
    // The text passes through fmt, which turns doubled braces into single ones and puts the events
    // and components into the two empty pairs. Braces inside the arguments are left as they are.
    return Thing("Prop", {0, 0, 0},
                 fmt::format(R"("ReactionObject": {{ "reactionEvents": [{}] }}, {})", events, components));
  }
  // Ties the ids a and b to the tweens. Which tween runs is then decided by the reactionId in its
  // own entry, so a tween without one can only start by a key or by a chain.
  void EnterWithTweens(std::string_view animations) {
    Enter({Prop(R"(["a", "CustomAnimation"], ["b", "CustomAnimation"])",
                fmt::format(R"("Sprite": {{}}, "CustomAnimationObject": {{ "animations": [{}] }})", animations))});
  }
};

TEST_F(ReactionsTest, AnEventAnswersItsIdTypeAndLevelAfterItsDelayEvenWhileHidden) {
  Enter({Thing("Lamp", {2, 0, 0}, "") + Prop(R"(["go", "Toggle"],
      { "reactionId": "go", "delay": 0.5, "objectToToggle": "Lamp", "levelName": "1.1" },
      { "reactionId": "go", "objectToToggle": "Backdrop", "levelName": "3.2" },
      { "reactionId": "go", "objectToToggle": "Backdrop", "completionType": "Undone", "delay": 0.1 })")});
  Fire("go", 0);
  EXPECT_TRUE(Shown("Prop"));
  // Prop hides itself first, and the lamp's event still comes at 0.5: the lamp is shown at 0.4 and
  // gone at 0.6. Backdrop stays, as one of its events is for level 3.2 and the other for an undone
  // reaction.
  Play("wait 0.05 \n expect not shown Prop \n expect shown Backdrop \n wait 0.35 \n expect shown Lamp");
  Play("wait 0.2 \n expect not shown Lamp \n expect shown Backdrop");

  Fire("go", 0);
  // Unlike hiding, destroying the thing drops its waiting events. The lamp is off at this point,
  // so a late toggle would show it again.
  Any("Prop")->Destroy();
  Play("wait 1 \n expect not shown Lamp");
}

TEST_F(ReactionsTest, AnimatorParametersOfEveryType) {
  Enter({Prop(R"({ "reactionId": "go", "parameterName": "Open" },
      { "reactionId": "go", "parameterName": "lit", "parameterType": "Bool" },
      { "reactionId": "go", "parameterName": "count", "parameterType": "Integer", "parameterValue": "3" },
      { "reactionId": "go", "parameterName": "count", "parameterType": "Integer", "parameterValue": "4x" },
      { "reactionId": "go", "parameterName": "pace", "parameterType": "Float", "parameterValue": "0.5" },
      { "reactionId": "shut", "parameterName": "Shut", "parameterType": "String", "delay": 0.5 })",
              R"("Animator": { "states": { "Open": { "x": 1 }, "Shut": { "x": 0 } } })")});
  const auto animator = The<Animator>("Prop");
  Fire("go");
  EXPECT_EQ(animator->State(), "Open");
  EXPECT_TRUE(animator->GetBool("lit"));
  // The value "4x" is not a number, so that event must leave the 3 from the event before it.
  EXPECT_EQ(animator->GetInt("count"), 3);
  EXPECT_EQ(animator->GetFloat("pace"), 0.5f);
  Fire("go");
  // A Bool parameter is flipped by each reaction, not set, so the second one turns it off.
  EXPECT_FALSE(animator->GetBool("lit"));
  Fire("shut", 0.6);
  EXPECT_EQ(animator->State(), "Shut");
  // The delay of 0.5 plus 1 second for the state that it starts.
  EXPECT_EQ(The<ReactionObject>("Prop")->CalculateDelay("shut"), 1.5f);
}

TEST_F(ReactionsTest, ActionsThatReachTheRestOfTheGame) {
  Enter({Prop(R"({ "reactionId": "go", "randomSounds": ["Crafting_Enter"], "loopSound": true },
      { "reactionId": "go", "multiEvent": "InvokeNegative" },
      { "reactionId": "go", "scriptName": "Prop", "functionName": "ForceClick" },
      { "reactionId": "go", "blockClickFor": 0.5 },
      { "reactionId": "go", "cameraPosition": "TopRight", "zoomInCamera": true, "delay": 0.1 },
      { "reactionId": "go", "vibrationType": "Peek" },
      ["go", "Story"],
      { "reactionId": "hush", "reactionType": "StopSound", "soundItem": "Crafting_Enter" })",
              R"("ClickEventObject": {}, "NegativeReaction": {})"),
         Goal("clicked", R"(["Clicked", "Prop"])")});
  // Has to be on before the reaction, or there would be no vibration to find in the log.
  VibrationController::vibrationOn = true;
  std::vector<DialogIDs> dialogs;
  UIManager::showDialog.Add(nullptr, [&](DialogIDs id) { dialogs.push_back(id); });
  Fire("go");
  Play("expect sound Crafting_Enter \n expect sound Negative_Gameplay \n expect log PeekVibration");
  EXPECT_TRUE(Fired("clicked"));
  // Read before the wait, since this block lasts only half a second.
  EXPECT_TRUE(InputManager::instance->isBlockerActive());
  EXPECT_THAT(dialogs, testing::ElementsAre(DialogIDs::TutorialDialog));
  game.Wait(2);
  // The zoomed view is pushed into the top right corner. Its half width is 3.9 * 16 / 9 = 6.93, so
  // x ends at 15 - 6.93 = 8.07, and y at 6.2 - 3.9 = 2.3.
  EXPECT_THAT(View(), IsAt(15 - 3.9f * 16 / 9, 2.3f));

  const auto loop = SoundManager::instance->GetSoundFromID(SoundItem::Crafting_Enter);
  EXPECT_TRUE(loop->IsPlaying());
  Fire("hush");
  EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(ReactionsTest, ABrokenEventIsLoggedAndOnlyListedOperationsCanBeCalled) {
  Enter({Prop(R"(["go", "CustomAction"], ["go", "Animation"], ["go", "CustomAnimation"], ["go", "SpineAnimation"],
      { "reactionId": "go", "toogleSelf": false }, { "reactionId": "go", "randomSounds": [] },
      { "reactionId": "go", "scriptName": "Prop", "functionName": "OnDestroy" }, ["go", "Toggle", 0.1])")});
  // The toggle comes last in the list and 0.1 seconds later, so Prop being hidden at the end shows
  // that the broken events before it did not stop the rest. OnDestroy is a name that JSON must not
  // be able to call.
  Fire("go", 0.2);
  for (const char* line :
       {"This hint type doesn't exist", "animator je null Prop", "Missing CustomAnimationObject on Prop",
        "Can't find spine animation", "to toggle is empty", "has no operation \"OnDestroy\""}) {
    EXPECT_TRUE(game.Happened("log", line, false)) << line;
  }
  EXPECT_FALSE(Shown("Prop"));
}

TEST_F(ReactionsTest, ClosingAZoneCanBeBlockedAndCanRetireIt) {
  Enter({.things = Prop(R"({ "reactionId": "hold", "reactionType": "BlockCloseZoomZone" }, ["close", "CloseZoomZone"],
                           { "reactionId": "done", "disableZoomZone": true, "closeAllZoomZones": true, "delay": 0.3 })") +
                   Thing("Spot", {3, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         .zones = Zone("Box")});
  Tap("Spot");
  Fire("hold");
  // The 1.2 seconds give the zone ample time to close, so finding it open means that the close was
  // refused and not merely late.
  Fire("close", 1.2);
  EXPECT_TRUE(Shown("BoxInside"));
  Fire("done");
  // Input is already blocked while the closing event waits out its 0.3 seconds, so nobody can tap
  // into a zone that is about to go.
  EXPECT_TRUE(InputManager::instance->isBlockerActive());
  Play("wait 1 \n expect not shown BoxInside \n expect field BoxZone ZoomZoneClickObject.isActive false");
}

TEST_F(ReactionsTest, AnOverridingSkeletalActionCancelsTheSoundStillToCome) {
  Enter(
      {Prop(R"({ "reactionId": "idle", "randomAnimationNames": ["Nod"], "randomSpineSounds": [["Crafting_Enter", 1]] },
                 { "reactionId": "wave", "animationName": "Wave", "overrideOtherAnims": true, "timeScale": 2, "delay": 0.25 })",
            R"("Skeleton": { "data": { "parts": { "arm": {} },
                   "animations": { "Nod": { "arm.y": [[1, 1]] }, "Wave": { "arm.angle": [[3, 90]] } } } })")});
  Fire("idle", 1.2);
  Play("expect sound Crafting_Enter \n expect field Prop Skeleton.animationName Nod");
  // The sound belongs to the second 1 of the action. The first run gets there; this one is
  // overridden by the wave, which starts 0.25 seconds after its reaction, well before the sound is
  // due. Afterwards 1.4 seconds have passed, so a sound that was not cancelled would have been
  // heard.
  Fire("idle", 0.2);
  Fire("wave", 1.2);
  Play("expect not sound Crafting_Enter \n expect field Prop Skeleton.animationName Wave");
  // The wave is 3 seconds long and runs at double speed: 0.25 + 3 / 2 = 1.75.
  EXPECT_EQ(The<ReactionObject>("Prop")->CalculateDelay("wave"), 1.75f);
}

TEST_F(ReactionsTest, TheTutorialsHintWaitsForTheLongestReaction) {
  Enter({.things = Prop(R"(["long", "Toggle", 5])"), .record = R"("levelName": "3.2",)"});
  const auto hintIsDue = [] { return ReactionController::instance->IsCallPending("ScheduleHint"); };
  Fire("long", 0.1);
  // The shorter reaction arrives later but must not bring the hint forward. The call is still
  // pending at 4.9 seconds and has been made at 5.1, just past the delay of 5.
  Fire("short", 4.8);
  EXPECT_TRUE(hintIsDue() && Constants::tutorialActive);
  game.Wait(0.2);
  EXPECT_FALSE(hintIsDue());
  Prefs::SetFlag("TutorialDisabled", true);
  Fire("long");
  EXPECT_FALSE(hintIsDue() || Constants::tutorialActive);
}

TEST_F(ReactionsTest, ATweenEasesWithoutOvershootRaisesItsEventsAndChains) {
  EnterWithTweens(R"j({ "reactionId": "a", "translateType": "TranslateOut", "typeOfTranslate": "EaseOutBack",
        "translateOffset": [2, 0], "fadeType": "FadeOut", "typeOfFade": "Linear", "minMaxOpacity": [0.2, 0.9],
        "enableEvents": true, "listOfEventsInTime": [[0.3, "@ReactionController.InvokeReaction(tick)"]],
        "playAnimationAfter": true, "animationAfterIndex": 1 },
      { "timeLength": 0.2, "rotationType": "RotateOut", "offsetRotation": [0, 0, 90], "scaleType": "ScaleOut",
        "offsetScale": 1, "playAnimationAfter": true, "animationAfterIndex": 7 })j");
  const auto prop = Driver::Object("Prop");
  Fire("a", 0.5);
  // The usual ease-out-back curve is at about 1.09 halfway, which would put the thing at 2.18. The
  // progress is capped, so it already sits at exactly 2. The linear fade is halfway from 0.9 to
  // 0.2, at 0.55.
  EXPECT_EQ(prop->Position().x, 2);
  EXPECT_NEAR(prop->Get<Sprite>()->color.a, 0.55, 0.02);
  EXPECT_TRUE(Fired("tick"));
  // Time for the chained tween to run as well. It names index 7 as its successor, and with only
  // two tweens in the list the chain has to end there.
  game.Wait(1);
  EXPECT_FLOAT_EQ(prop->Get<Sprite>()->color.a, 0.2f);
  EXPECT_EQ(prop->Angle(), 90);
  EXPECT_NEAR(prop->LocalScale().x, 1.85, 0.14);
}

TEST_F(ReactionsTest, ATweenChainedToItselfAndStartedByKeyMovesOnFrameByFrame) {
  EnterWithTweens(R"({ "timeLength": 0.001, "translateType": "TranslateOut", "translateOffset": [0.1, 0],
                       "playAnimationAfter": true })");
  InputFeed::SetKey(Key::A, true);
  // The key goes down and up with no wait between, and such a short press must still start the
  // tween.
  InputFeed::SetKey(Key::A, false);
  game.Wait(0.5);
  // A step is 0.1 units, so 3 units are 30 runs in half a second: one a frame. Going by the length
  // of 0.001 alone there could be 500, and a chain that restarted within the same frame would
  // never let it end.
  EXPECT_NEAR(Driver::Object("Prop")->Position().x, 3, 0.25);
}

TEST_F(ReactionsTest, ATweenWithNoFadeCanInterruptOne) {
  EnterWithTweens(R"({ "reactionId": "a", "fadeType": "FadeOut" },
                     { "reactionId": "b", "translateType": "TranslateOut", "translateOffset": [2, 0] })");
  Fire("a", 0.5);
  // Arrives while the fade is halfway. The new tween has no fade of its own to take over from, and
  // must still reach its full offset.
  Fire("b", 1.1);
  EXPECT_THAT(Driver::Object("Prop")->Position(), IsAt(2, 0));
}

TEST_F(ReactionsTest, TheSimulatorCyclesUntilItIsStopped) {
  Enter({Prop(R"(["blink", "Toggle"])", R"("ReactionSimulator": { "sessions": [["blink", 1, 1], ["yawn", 1, 1]] })")});
  const auto simulator = The<ReactionSimulator>("Prop");
  simulator->RefreshSimulator();
  game.BeginGesture();
  Play(
      "wait 0.5 \n expect reaction blink \n expect not reaction yawn \n expect shown Prop \n wait 1 \n expect reaction "
      "yawn");
  // Begun afresh, because the first blink could otherwise satisfy the next check, which is about
  // the second round.
  game.BeginGesture();
  Play("wait 1 \n expect reaction blink");
  simulator->StopAnims();
  // A full round takes about 2 seconds, so a simulator that was still running would have yawned
  // within these 3.
  Play("wait 3 \n expect not reaction yawn");
}

TEST_F(ReactionsTest, GatesWaitForBothSignals) {
  Enter({Thing("Gate", {0, 0, 0}, R"("TwoBoolsReaction": { "reactionID": "both" },
      "OnEnableDisableReaction": { "reactionID": "gone", "invokeOnEnable": false, "invokeOnDisable": true })")});
  const auto gate = The<TwoBoolsReaction>("Gate");
  // Sent as false, the second signal still counts as having arrived: the reaction waits for the
  // first one and then fires.
  gate->SetSecondBool(false);
  EXPECT_FALSE(Fired("both") || Fired("gone"));
  gate->SetFirstBool(true);
  EXPECT_TRUE(Fired("both"));

  gate->SetFirstBlock();
  game.Wait(2);
  // The block is measured from the later call. Input is still closed 3 seconds after it, 5 after
  // the first, and opens within the next 0.1.
  gate->SetSecondBlock();
  game.Wait(3);
  EXPECT_TRUE(InputManager::instance->isBlockerActive());
  game.Wait(0.1);
  EXPECT_FALSE(InputManager::instance->isBlockerActive());
  gate->object->SetActive(false);
  EXPECT_TRUE(Fired("gone"));
}

}  // namespace
