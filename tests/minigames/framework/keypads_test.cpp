/*
 * Opens one lock at a time from a kind and some JSON fields, works it with taps, drags and turns,
 * and checks which face each wheel shows, what sounds or reactions it sets off and when its puzzle
 * is solved. Timing is part of the input: quick taps arrive while a wheel is still turning, and
 * several tests close the zone or change the current puzzle before a finish has come through.
 * Where locks of one sort behave differently, a table lists the expected behaviour, and each case
 * opens its lock anew.
 */
#include "engine/audio/audio_source.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/keypads/scroll_wheel.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mini_game_input_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "minigames/framework/puzzle_test.h"
#include "scene/interactables/interactable_object_events.h"
#include "ui/sound/sound_manager.h"

namespace {

class KeypadTest : public PuzzleTest {
 protected:
  // `rest` is pasted into the JSON as it stands, so it must be whole fields with no outer braces.
  // The default code needs both wheels at 7, which no test using it reaches, so the lock is not
  // solved halfway through.
  void OpenWheels(const std::string& keypad, const std::string& wheel, const std::string& rest = R"("code": [7, 7])") {
    Open("wheels", fmt::format(R"("keypad": "{}", "wheel": "{}", {})", keypad, wheel, rest));
  }
  // Reads the index through the base that scroll wheels, drums, discs and dials share, so one
  // helper serves them all.
  static int Shown(int wheel) { return The<CodeWheel>(fmt::format("Wheel{}", wheel))->currentIndex; }

  /// Moves the finger up the first wheel by each of these world distances, one in a frame, and lets go.
  void Roll(std::initializer_list<float> ways) {
    Vec3 finger = Driver::Object("Wheel0")->Position();
    game.Press(Driver::ScreenPointOf(finger));
    // The distances add up, and the last one decides how the finger lets go: a final 0 holds it
    // still for a frame, which makes a drag, while any other value releases it in motion, which
    // makes a flick.
    for (const float way : ways) game.Move(Driver::ScreenPointOf(finger += Vec3(0, way, 0)));
    game.Release();
    // Gives the wheel time to settle on a face before a test reads it.
    game.Wait(0.3);
  }
};

// Three taps turn every one of these wheels by three faces, but the reaction count differs: five
// for some locks, three for others. The last column is the running total after a long press as
// well.
TEST_F(KeypadTest, QuickTapsQueueAndEachLockFiresInItsOwnWay) {
  const struct {
    const char *keypad, *wheel, *reaction;
    int afterThreeTaps, afterLongPress;
  } cases[] = {
      {"Keypad_26_1", "KeypadNumber_26_1", "keypadClick", 5, 6},
      {"JunkYardKeypad_28_1", "JunkYardKeypadNumber_28_1", "keypadClick", 5, 5},
      {"TownMarketKeypad_12_4", "TownMarketKeypadNumber_12_4", "KeypadTownMarketClick", 3, 4},
      {"MushroomCaveKeypadController_19_2", "MushroomCaveKeypadNumber_19_2", "keypadClick", 3, 4},
      {"CasePuzzle6_4", "CaseBlock6_4", "BirdKeypadClick", 3, 4},
  };
  for (const auto& lock : cases) {
    SCOPED_TRACE(lock.keypad);
    OpenWheels(lock.keypad, lock.wheel);
    Count(lock.reaction);
    for (int i = 0; i < 3; ++i) QuickTap("Wheel0");
    game.Wait(0.5);
    EXPECT_EQ(Shown(0), 3);
    EXPECT_EQ(fired, lock.afterThreeTaps);
    // A long press turns no wheel, so the face stays 3. It may still fire the reaction once more,
    // as in the first row, where 5 becomes 6, or not, as in the second, where 5 stays.
    Play("press Wheel0 \n wait 0.5 \n release \n wait 0.3");
    EXPECT_EQ(Shown(0), 3);
    EXPECT_EQ(fired, lock.afterLongPress);
  }
}

TEST_F(KeypadTest, EachLockStaysBusyAndNeedsItsPuzzleInItsOwnWay) {
  const struct {
    const char *keypad, *wheel;
    bool busyAfterTap, busyAfterStrayTap, turnsWithNoPuzzle;
  } cases[] = {
      {"Keypad_26_1", "KeypadNumber_26_1", false, false, true},
      {"DragonLairKeypad_17_1", "DragonLairKeypadNumber_17_1", true, false, false},
      {"CasePuzzle6_1", "CaseBlock6_1", true, true, false},
  };
  for (const auto& lock : cases) {
    SCOPED_TRACE(lock.keypad);
    OpenWheels(lock.keypad, lock.wheel);
    const auto keypad = The<MiniGameInputController>("LockGame");
    QuickTap("Wheel0");
    game.Wait(0.1);
    EXPECT_EQ(keypad->isAnimationActive, lock.busyAfterTap);
    // Aims 3 away from the wheel's centre. Of the two locks that a proper tap keeps busy, only the
    // last is kept busy by this one too.
    QuickTap("Wheel0+0,3");
    game.Wait(0.1);
    EXPECT_EQ(keypad->isAnimationActive, lock.busyAfterStrayTap);

    // With no current puzzle, a tap on the second wheel, untouched until now and so at 0, shows
    // whether the lock turns regardless: it reads 1 if so and 0 if not.
    MinigameController::instance->SetMinigame({});
    Play("tap Wheel1 \n wait 0.3");
    EXPECT_EQ(Shown(1), lock.turnsWithNoPuzzle ? 1 : 0);
  }
}

// Three taps would bring the wheel to 3, but under the hint it must stop at 2, its part of the
// code, and drop the third. The 7 keeps the lock unsolved meanwhile.
TEST_F(KeypadTest, WaitingTapsStopAtTheSolutionUnderTheHintWhereTheLockSaysSo) {
  OpenWheels("GiantsKitchenKeypad_20_3", "GiantsKitchenKeypadNumber_20_3", R"("code": [2, 7])");
  Puzzle::Current()->ShowHint();
  for (int i = 0; i < 3; ++i) QuickTap("Wheel0");
  game.Wait(0.5);
  EXPECT_EQ(Shown(0), 2);
}

// Letting go of the first button raises it again, as the lock is not yet solved. The tap on the
// second completes the code 1 1, and from then on both must stay down.
TEST_F(KeypadTest, ButtonsSinkUnderTheFingerAndLatchAtTheFinish) {
  OpenWheels("KoreaKeypad_31_4", "KoreaKeypadNumber_31_4", R"("code": [1, 1], "buttons": true)");
  Play(R"(press Wheel0
          expect not shown Raised0
          release
          expect shown Raised0
          tap Wheel1
          wait 0.2
          expect not shown Raised0
          expect not shown Raised1)");
  EXPECT_TRUE(IsSolved());
}

TEST_F(KeypadTest, ADragSnapsToTheNearestSymbolAndAFlickGoesOneFurther) {
  OpenWheels("Keypad_26_1", "KeypadNumber_26_1");
  Roll({-1.6f, 0});
  EXPECT_EQ(Shown(0), 1);
  // Travels the same 1.6 as the roll before, but lets go in motion, so it gains two faces instead
  // of one and goes from 1 to 3.
  Roll({-1.3f, -0.3f});
  EXPECT_EQ(Shown(0), 3);
  // The other way by four faces: 3 - 4 is -1, which wraps to 9 on a wheel of ten.
  Roll({5, 0});
  EXPECT_EQ(Shown(0), 9) << "back past the first symbol";
}

// The probe is never created. Its using-declaration only makes the member nameable, and the
// pointer taken through it still belongs to `ScrollWheel`, so it can be called on the real wheel.
TEST_F(KeypadTest, AWheelSurvivesAJumpOfManyTurnsAndHalfAStepPastItsEnd) {
  OpenWheels("Keypad_26_1", "KeypadNumber_26_1",
             R"("code": [1, 1], "faces": 4, "wheelFields": { "scrollSpeedFactor": 7 })");
  // At seven times the speed, 2 units make 14 faces within one frame. On a wheel of four that is
  // three full turns and two faces more.
  Roll({-2, 0});
  EXPECT_EQ(Shown(0), 14 % 4);

  // Only an exact value meets the edge, and no finger is that exact.
  struct Probe : ScrollWheel {
    using ScrollWheel::SetNumbersPosition;
  };
  (*The<ScrollWheel>("Wheel0").*&Probe::SetNumbersPosition)(3.5f, true);
  // Halfway past the last face, 3.5 rounds up to 4, which is no face of this wheel and has to wrap
  // to 0.
  EXPECT_EQ(Shown(0), 0);
}

TEST_F(KeypadTest, AFinishUnderAHeldWheelFreesTheLock) {
  OpenWheels("KoreaKeypad_31_2", "KoreaKeypadNumber_31_2", R"("code": [1, 0])");
  const auto keypad = The<MiniGameInputController>("LockGame");
  QuickTap("Wheel0");
  // The second wheel already shows its 0, so the first tap alone solves the lock, and the finger
  // is down on this wheel when the finish arrives.
  game.Press(game.Aim("Wheel1"));
  // With the delayed release cancelled, only the finish itself can free the lock, and that is what
  // the last check is about.
  keypad->CancelCall("LateReleaseKeypad");
  game.Wait(0.15);
  EXPECT_TRUE(IsSolved());
  EXPECT_THAT(keypad->blockingBugs, testing::IsEmpty());
}

TEST_F(KeypadTest, TheHintHoldsAWheelThatIsRight) {
  OpenWheels("Keypad_26_1", "KeypadNumber_26_1", R"("code": [1, 2])");
  Puzzle::Current()->ShowHint();
  Count("keypadClick");
  // The first tap brings the wheel to 1, which is right. The second tap and the roll must then
  // neither turn it nor sound, hence a single click in all. The second wheel stays wrong, so the
  // lock is not solved.
  Play("tap Wheel0 \n wait 0.3 \n tap Wheel0 \n wait 0.3");
  Roll({2, 0});
  EXPECT_EQ(Shown(0), 1);
  EXPECT_EQ(fired, 1);
}

// From 0 a single tap steps back to 9, which completes the code. The back key follows 0.1 s later,
// and the finish must still come through while the zone closes.
TEST_F(KeypadTest, ThePresetStepsBackwardsAndFinishesBehindAClosingZone) {
  OpenWheels("ScrollKeypadPreset", "ScrollKeypadNumberPreset", R"("code": [9, 0])");
  QuickTap("Wheel0");
  Play("wait 0.1 \n key back \n wait 1");
  EXPECT_TRUE(IsSolved());
}

TEST_F(KeypadTest, AWheelThatComesRightBehindAClosingZoneIsNotHintedAgain) {
  OpenWheels("ScrollKeypadPreset", "ScrollKeypadNumberPreset", R"("code": [9, 1])");
  // Taken before the zone closes, as the slot is checked only after that.
  const auto puzzle = Puzzle::Current();
  QuickTap("Wheel0");
  Play("wait 0.1 \n key back \n wait 1");
  EXPECT_TRUE(puzzle->keypadSlots[0].done);
}

TEST_F(KeypadTest, ASidewaysWheelFollowsTheWidthAndPullsItsStrip) {
  Open("rows", R"("keypad": "DwarvenFactoryKeypad_4_4", "wheel": "DwarvenFactoryKeypadNumber_4_4", "alongX": 1,
                  "look": "iron", "symbols": "runes", "code": [2, 1, 3, 1])");
  // This roll goes up and down, a direction the wheel must ignore, so it stays at 0.
  Roll({-2, 0});
  EXPECT_EQ(Shown(0), 0);
  Play("drag Wheel0+0,1.4 Wheel0+0,-1.6 \n wait 0.3");
  EXPECT_EQ(Shown(0), 2);
  // The studs must have gone along with the two faces, to -2 on their own x axis.
  EXPECT_FLOAT_EQ(Driver::Object("Wheel0/Strip/Studs")->LocalPosition().x, -2);
}

TEST_F(KeypadTest, DrumsPlayQuickTapsInTurnAndSnapAfterADrag) {
  const struct {
    const char *kind, *turning;
    Vec2 lowering;
    // At 40 degrees a face there are nine faces, and face 3 lies at 120. The disc turns the other
    // way, so its -120 reads as 240.
    Vec3 anglesOfFace3;
  } cases[] = {{"drums", "Wheel0/Axle/Drum", {1, 0}, {0, 120, 0}}, {"discs", "Wheel0/Disc", {0, 1}, {0, 0, 240}}};
  for (const auto& drum : cases) {
    SCOPED_TRACE(drum.kind);
    Open(drum.kind, R"("code": [1, 1, 1])");
    for (int i = 0; i < 3; ++i) QuickTap("Wheel0");
    // The index counts every tap at once, while the drum still plays its turns one after another.
    // That is why the angle is read only after the wait.
    EXPECT_EQ(Shown(0), 3);
    game.Wait(0.5);
    EXPECT_EQ(Driver::Object(drum.turning)->LocalAngles(), drum.anglesOfFace3);
    game.Press(game.Aim("Wheel0"));
    game.Move(game.Aim("Wheel0") + drum.lowering * 170.0f, 0.2);
    game.Release();
    // Four faces back from 3 pass 0 and wrap to 8, the last of nine.
    EXPECT_EQ(Shown(0), 8);
  }
}

TEST_F(KeypadTest, ADialSnapsToItsNearestMarkFromEitherSideOfTheTop) {
  Open("dials", R"("symbols": "sky", "code": [2, 5, 1, 3])");
  // The turns build on each other. With six marks 60 degrees apart, 20 and -10 fall back to 0.
  // Turning by 45 is nearer to the next mark and, as positive turns count down, gives 5. Then -170
  // is nearest to three marks up: 5 + 3 is 8, which wraps to 2.
  for (const auto& [degrees, mark] : {std::pair{20, 0}, {-10, 0}, {45, 5}, {-170, 2}}) {
    Play(fmt::format("turn Wheel0+0,1 Wheel0 {} \n ready", degrees));
    EXPECT_EQ(Shown(0), mark) << degrees;
  }
  Play("code 2 5 1 3");
  EXPECT_TRUE(IsSolved());
}

// The third hand already points to its 0, so the lock is solved once both tapped hands arrive.
// Each arrival finds the code complete, yet the event may be raised just once.
TEST_F(KeypadTest, TwoHandsThatLandTogetherFinishOnce) {
  Open("dials", R"("code": [1, 1, 0])");
  int finishes = 0;
  InteractableObjectEvents::instance->completeMinigame.Add(nullptr, [&](auto) { ++finishes; });
  QuickTap("Wheel0");
  QuickTap("Wheel1");
  game.Wait(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(KeypadTest, AKnobGrindsOnlyWhileItTurns) {
  Open("knobs", R"("code": [1, 1, 1])");
  const auto grind = SoundManager::instance->GetSoundFromID(SoundItem::Desert_10_4_Rotate_small_loop);
  // The finger is still down when the volume is read, right at the end of the move.
  Play("press Wheel0+0,0.5 \n move Wheel0+1,0.5 0.3");
  EXPECT_GT(grind->Volume(), 0);
  Play("release \n wait 0.5");
  EXPECT_EQ(grind->Volume(), 0);
}

TEST_F(KeypadTest, KnobsFinishTheirOwnPuzzleEvenAfterItsZoneHasClosed) {
  Open("knobs", R"("look": "wood", "code": [0, 1, 0])");
  QuickTap("Wheel1");
  EXPECT_TRUE(game.Holds("reaction Click_02"));
  game.Wait(0.2);
  ZoomZoneController::instance->CloseLastZoomZone();
  const auto other = SceneObject::Create("OtherGame")->Add<MinigameObject>();
  // Another puzzle becomes current before the knob's finish is due. The finish must count for the
  // knobs' own puzzle and leave this one current and active.
  MinigameController::instance->SetMinigame(other);
  game.Wait(1);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(Puzzle::Current(), other);
  EXPECT_TRUE(other->object->IsActive());
}

// In the code string B stands for 1, so "2B0" opens at 2 1 0. The tap afterwards must leave the
// first slot at 2.
TEST_F(KeypadTest, ThePlainKeypadOpensOnItsCodeAndThenTakesNoTaps) {
  Open("slots", R"("code": "2B0", "wheels": 3, "look": "stone", "symbols": "animals")", "CompleteKeypad");
  Play("code 2 1 0");
  QuickTap("Wheel0");
  Play("expect field Wheel0 KeypadSlot.currentIndex 2");
  EXPECT_EQ(solved, 1);
}

// The padlock on the spot has one window per wheel, and its shackle may rise only after the
// close-up is gone. The plain slots end with an event of their own, which is why each case names
// the one to count.
TEST_F(KeypadTest, EveryLockOfTheKitOpensThePadlockOnItsSpotOnceItsCloseUpHasClosed) {
  const struct {
    const char *kind, *with, *code, *event;
    int windows;
  } cases[] = {
      {"wheels", R"("keypad": "Keypad_21_4", "wheel": "KeypadNumber_21_4", "code": [4, 2, 5])", "4 2 5",
       "CompleteMiniGame", 3},
      {"rows",
       R"("keypad": "DwarvenFactoryKeypad_4_4", "wheel": "DwarvenFactoryKeypadNumber_4_4", "alongX": 1, "code": [2, 1, 3, 1])",
       "2 1 3 1", "CompleteMiniGame", 4},
      {"drums", R"("code": [1, 2, 3, 4, 5])", "1 2 3 4 5", "CompleteMiniGame", 5},
      {"discs", R"("code": [3, 1, 2])", "3 1 2", "CompleteMiniGame", 3},
      {"dials", R"("code": [2, 5, 1, 3])", "2 5 1 3", "CompleteMiniGame", 4},
      {"knobs", R"("code": [7, 2, 5])", "7 2 5", "CompleteMiniGame", 3},
      {"tiles", R"("code": [4, 2, 5, 1])", "4 2 5 1", "CompleteMiniGame", 4},
      {"slots", R"("code": "21", "wheels": 2)", "2 1", "CompleteKeypad", 2},
  };
  for (const auto& lock : cases) {
    SCOPED_TRACE(lock.kind);
    Open(lock.kind, std::string(lock.with) + R"(, "padlock": [0, 1.4], "padlockSize": 0.8)", lock.event);
    const Ref<SceneObject> shackle = Driver::Object("Spot/SpotLock/Shackle");
    const float shut = shackle->LocalPosition().y;
    EXPECT_TRUE(Driver::Object("SpotLock/Body/Window" + std::to_string(lock.windows - 1)));
    // Windows are numbered from 0, so a lock of three has Window2 but no Window3, and looking up a
    // missing object throws.
    EXPECT_THROW(Driver::Object("SpotLock/Body/Window" + std::to_string(lock.windows)), std::exception);

    Play(fmt::format("code {} \n wait 1", lock.code));
    ASSERT_TRUE(IsSolved());
    // One second after the code the puzzle is solved but the shackle has not moved. The next
    // check, 1.5 s later, wants it more than 0.2 higher.
    EXPECT_FLOAT_EQ(shackle->LocalPosition().y, shut) << "opened behind the close-up";
    Play("wait 1.5");
    EXPECT_GT(shackle->LocalPosition().y, shut + 0.2f);
  }
}

// A dial with six faces shows 0 to 5, so the 6 is one too many. Opening must throw, and the player
// gets a dialog naming the damaged file while the log gives the reason.
TEST_F(KeypadTest, ACodeThatTheWheelCannotShowIsRefused) {
  EXPECT_THROW(Open("dials", R"("code": [1, 6, 1])"), std::exception) << "the level cannot be entered";
  Play(
      "expect dialog LevelDamagedDialog \n expect text DamagedFile levels/1.9/lock.json \n expect log \"has 6 faces\"");
}

}  // namespace
