// The rules of the pit crew's puzzles that their walkthroughs do not show.
#include "minigames/chapters21_31/chapter26/flare_gun.h"
#include "minigames/chapters21_31/chapter26/hexagons.h"
#include "minigames/chapters21_31/chapter26/rotating_keypad.h"
#include "minigames/chapters21_31/chapter26/wrenches.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class PitTest : public PuzzleEndingTest {};

TEST_F(PitTest, ALiftedTileDropsBackAndAGearTurnsOnlyWhileItsWellsAreRight) {
  Open("26.2", "Hexes");
  const float z = Object("Hex1")->Position().z;
  Play("tap Hex1");
  EXPECT_NEAR(Object("Hex1")->LocalScale().x, 1 / 1.1f, 1e-4f);
  EXPECT_NEAR(Object("Hex1")->Position().z, z - 1, 1e-4f);
  Play("tap Hex1");
  EXPECT_EQ(Object("Hex1")->LocalScale(), Vec3(1));
  EXPECT_NEAR(Object("Hex1")->Position().z, z, 1e-4f);

  // The left side needs two swaps; its gear turns only after the second, and stops when a tile leaves again.
  Play("tap Hex1 \n tap Hex3 \n expect field Gear0 GearWheel_26_2.ready false");
  Play(
      "tap Hex3 \n tap Hex2 \n expect field Gear0 GearWheel_26_2.ready true \n expect field Gear1 GearWheel_26_2.ready "
      "false");
  const float angle = Object("Gear0")->LocalAngle();
  Play("wait 0.5");
  EXPECT_NEAR(AngleDelta(angle, Object("Gear0")->LocalAngle()), 30, 3);
  Play("tap Hex2 \n tap Hex7 \n expect field Gear0 GearWheel_26_2.ready false");

  // A skip leaves the solved board in view while the close-up closes.
  Skip();
  EXPECT_TRUE(Object("Solved")->IsActive());
}

TEST_F(PitTest, OnlyTheKindBeingGatheredCanBeTakenAndASkipFillsEveryCounter) {
  Open("26.2", "Wrenches");
  Play("tap Wrench10 \n expect shown Wrench10 \n expect field WrenchesGame WrenchController_26_2.wrenchID 0");
  Play("tap Wrench00 \n tap Wrench01 \n tap Wrench02 \n expect field WrenchesGame WrenchController_26_2.wrenchID 1");
  EXPECT_TRUE(Object("Done0")->IsActive());
  EXPECT_TRUE(Object("Counter1")->IsActive());
  Play("expect not shown Counter2");
  std::vector<Ref<CountMachine_26_2>> counters;
  for (const auto counter : Object("Zones/Wrenches")->GetAllBelow<CountMachine_26_2>(Hidden::Include))
    counters.push_back(counter);
  ASSERT_EQ(counters.size(), 3u);
  Skip();
  for (const auto counter : counters) {
    EXPECT_TRUE(counter->object->IsActive());
    EXPECT_TRUE(counter->iconAfter->IsActiveSelf());
    EXPECT_FALSE(counter->icon->IsActiveSelf());
  }
  EXPECT_EQ(counters[0]->currentIndex, 2);
  EXPECT_EQ(counters[1]->currentIndex, 4);
  EXPECT_EQ(counters[2]->currentIndex, 7);
}

TEST_F(PitTest, AWrongCodeHoldsEveryButtonDownForHalfASecondAndTheDialStaysPut) {
  Open("26.2", "Keypad");
  // From place 1 to place 11 the dial turns 300 degrees clockwise rather than 60 the other way.
  const float start = Object("Dial")->LocalAngle();
  Play("tap Key2 \n wait 1.2");
  EXPECT_NEAR(WrapAngle(Object("Dial")->LocalAngle() - start), WrapAngle(-300.0f), 0.01f);
  // A press while the dial turns is not queued.
  Play("tap Key3");
  TapNow("Key9");
  Play("wait 1.2 \n expect field KeypadGame RotatingKeypad_26_2.count 2");
  EXPECT_EQ(Object("Key9")->LocalScale(), Vec3(1));
  Play("tap Key0 \n wait 1 \n tap Key4 \n wait 1 \n tap Key1 \n wait 1 \n tap Key6 \n wait 0.35");
  for (const char* key : {"Key2", "Key3", "Key0", "Key4", "Key1", "Key6"})
    EXPECT_NEAR(Object(key)->LocalScale().x, 0.8f, 1e-4f) << key;
  Play("expect field KeypadGame RotatingKeypad_26_2.count 0 \n tap KeyM \n wait 0.1");
  EXPECT_NEAR(Object("KeyM")->LocalScale().x, 1, 1e-4f);
  Play("wait 0.5");
  EXPECT_EQ(Object("Key2")->LocalScale(), Vec3(1));
  Play("expect field KeypadGame RotatingKeypad_26_2.canClick true");
}

// The code is checked once the wheel has come round to the sixth symbol, not at its press.
TEST_F(PitTest, TheRightCodeFinishesOnceTheWheelHasTurnedToItsLastSymbol) {
  Open("26.2", "Keypad");
  WatchEnding();
  Play("tap KeyM \n tap Key8 \n tap KeyR \n tap Key3 \n tap KeyB \n ready");
  TapNow("Key5");
  Play("wait 0.3");
  EXPECT_TRUE(ending.empty());
  Play("wait 0.4");
  EXPECT_EQ(ending, Steps{"finish"});
}

}  // namespace

namespace {

TEST_F(PitTest, AnArmLetGoTooSoonSinksBackAndOnceRaisedStaysUp) {
  Open("26.3", "Rig");
  const float rest = Object("LeftArm")->LocalAngle();
  Play("press LeftButton \n wait 0.4 \n release \n wait 1.5");
  EXPECT_NEAR(AngleDelta(rest, Object("LeftArm")->LocalAngle()), 0, 2);
  Play("expect field LeftArm SideHand_26_3.Finished false");
  Play("press LeftButton \n wait 1.2 \n release \n wait 1");
  Play(
      "expect field LeftArm SideHand_26_3.Finished true \n expect field RigGame HandController_26_3.secondPhase false");
  EXPECT_LT(Object("LeftArm")->LocalAngle(), 16);
}

// The solving tap finishes a moment later; the close-up stays open for it, and a skip in between finishes once.
TEST_F(PitTest, TheSolvingTapHoldsTheCloseUpUntilTheFinish) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped in between" : "closed in between");
    Open("26.3", "Laps");
    WatchEnding();
    const std::vector<int> taps = {7, 1, 5, 9, 6, 4};
    for (int window = 0; window < 6; ++window) {
      for (int i = 0; i < taps[window]; ++i) Play(fmt::format("tap Window{}", window));
      if (window < 5) Play("tap Go");
    }
    EXPECT_TRUE(ending.empty());
    if (skip) {
      Skip();
    } else {
      Play("key back");
    }
    Play("wait 1");
    EXPECT_EQ(ending, std::vector<std::string>{"finish"});
    ending.clear();
  }
}

// The arrow only swings one way: six swings bring it back to the first window, the only one open, and a shut window
// takes no tap.
TEST_F(PitTest, SixSwingsBringTheArrowBackToTheFirstWindow) {
  Open("26.3", "Laps");
  const float start = Object("Arrow")->LocalAngle();
  for (int swing = 0; swing < 6; ++swing) Play("tap Go");
  Play("ready");
  EXPECT_NEAR(AngleDelta(start, Object("Arrow")->LocalAngle()), 0, 0.01f);
  Play("expect field LapsGame PuzzleKeypad_26_3.currentSlotIndex 0");
  Play("expect not shown Shutter0");
  for (int window = 1; window < 6; ++window) Play(fmt::format("expect shown Shutter{}", window));
  Play("tap Window1 \n expect field Window1 Slot_26_3.currentIndex 5 \n tap Window0");
  Play("expect field Window0 Slot_26_3.currentIndex 6");
}

// A flare bursts the balloon only strictly between the masts; each miss holds the balloon still for the reload, and
// a press meanwhile fires nothing.
TEST_F(PitTest, AFlareHitsOnlyBetweenTheMastsAndAMissHoldsTheBalloonForTheReload) {
  struct Shot {
    float x;
    bool hits;
  };
  std::vector<std::string> reactions;
  for (const Shot shot : {Shot{-9.5f, false}, Shot{-8.2f, false}, Shot{-8.85f, true}}) {
    SCOPED_TRACE(shot.x);
    Trace::Watch({});
    reactions.clear();
    game.Quit();
    Play("level 26.4 \n tap Cover \n until shown Flare \n tap Flare \n drag Bar/Flare Post \n until shown Balloon");
    const auto gun = The<FlareGun_26_4>("Gun");
    const Ref<SceneObject> balloon = Object("Balloon");
    Trace::Watch([&](std::string_view kind, std::string_view what) {
      if (kind == "reaction") reactions.emplace_back(what);
    });
    balloon->SetPosition(Vec3(shot.x, 2, balloon->Position().z));
    gun->MouseDown(Vec3(0));
    EXPECT_EQ(gun->IsFinished(), shot.hits);
    if (shot.hits) {
      Play("wait 0.1");
      EXPECT_FALSE(balloon->IsActiveSelf());
      EXPECT_EQ(reactions, (std::vector<std::string>{"ShootFlareGun", "Balloon hit", "Room solved", "ExitFlareGun"}));
      continue;
    }
    Play("wait 0.5");
    gun->MouseDown(Vec3(0));
    EXPECT_EQ(balloon->Position().x, shot.x);
    EXPECT_EQ(reactions, std::vector<std::string>{"ShootFlareGun"});
    Play("wait 0.4");
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_NE(balloon->Position().x, shot.x);
  }
}

}  // namespace
