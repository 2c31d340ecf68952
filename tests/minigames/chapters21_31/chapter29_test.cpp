// The rules of the pier house's puzzles that their walkthroughs do not show.
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "minigames/chapters21_31/chapter29/joystick.h"
#include "minigames/chapters21_31/chapter29/kaleidoscope.h"
#include "minigames/chapters21_31/chapter29/ring_pieces.h"
#include "minigames/chapters21_31/chapter29/turning_jigsaw.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/puzzle_ending_test.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/sound_manager.h"

namespace {

class PierTest : public PuzzleEndingTest {
 protected:
  static int Slot(std::string_view pane) { return Object(pane)->Get<KitPiece_29_1>()->order; }
  static float Angle(std::string_view name) { return WrapAngle(Object(name)->Angle()); }
  /// Where a pane's grip would be, were it turned on round the middle by `degrees`.
  static Vec2 GripTurned(std::string_view pane, float degrees) {
    const Vec3 centre = Object("Rings")->Position();
    const Vec3 grip = Object(std::string(pane) + "/Grip")->Position();
    return Driver::ScreenPointOf(centre + Vec3(Rotated(Vec2(grip - centre), degrees), 0));
  }
};

// The inner ring starts with panes 1 to 3 in slots 3, 1, 2, 0; the middle ring 2, 0, 1, 3.
TEST_F(PierTest, APaneTradesAcrossTheTopOfTheTurnButNeverWithAnotherRing) {
  Open("29.1", "Porthole");
  // From 270 to 350: the pane resting at 0 reads as 10 degrees away, and the two trade.
  Play("turn Glass00/Grip Rings 80 \n wait 0.2");
  EXPECT_EQ(Slot("Glass00"), 0);
  EXPECT_EQ(Slot("Glass03"), 3);
  EXPECT_NEAR(AngleDelta(Angle("Glass00"), 0), 0, 1e-3);
  EXPECT_NEAR(Angle("Glass03"), 270, 1e-3);

  // Turned 40 degrees, a middle pane passes over panes of both other rings that rest at 0, and over none of its own:
  // it settles back where it was.
  Play("turn Glass11/Grip Rings 40 \n wait 0.2");
  EXPECT_EQ(Slot("Glass11"), 0);
  EXPECT_NEAR(AngleDelta(Angle("Glass11"), 0), 0, 1e-3);
  EXPECT_EQ(Slot("Glass00"), 0);
  EXPECT_EQ(Slot("Glass21"), 0);
  Play("expect shown PortholeGame");
}

TEST_F(PierTest, NoTradeIsMadeWhileAPaneSettlesButOneIsOnceItHas) {
  Open("29.1", "Porthole");
  // The middle ring's pane 0, in slot 2, is turned back past slot 1 and then, at once, on over slot 0.
  game.Press(GripTurned("Glass10", 0));
  game.Step();
  game.Move(GripTurned("Glass10", -50));
  game.Step();
  EXPECT_EQ(Slot("Glass10"), 1);
  EXPECT_EQ(Slot("Glass12"), 2);
  game.Move(GripTurned("Glass10", -170));
  game.Step();
  EXPECT_EQ(Slot("Glass10"), 1);
  EXPECT_EQ(Slot("Glass11"), 0);
  // Held there, it trades as soon as the other pane has settled.
  Play("wait 0.3");
  EXPECT_EQ(Slot("Glass10"), 0);
  EXPECT_EQ(Slot("Glass11"), 1);
  EXPECT_EQ(Slot("Glass12"), 2);
  game.Release();
  Play("wait 0.3");
  EXPECT_NEAR(AngleDelta(Angle("Glass10"), 0), 0, 1e-3);
}

TEST_F(PierTest, ASkipShowsTheGlassWholeAndFinishesOnce) {
  Open("29.1", "Porthole");
  WatchEnding();
  Skip();
  Play("wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
  Play("expect shown Solved \n expect not shown Rings");
}

TEST_F(PierTest, TheWhaleLightsAShellForEachFishAndBlowsAfterTheThirdAndAfterAnyMore) {
  Play("level 29.1");
  const Ref<WhaleHelper_29_1> whale = Object("Whale")->Get<WhaleHelper_29_1>();
  std::vector<std::string> heard;
  Trace::Watch([&](std::string_view kind, std::string_view line) {
    if (kind == "reaction" && line.starts_with("Whale")) heard.emplace_back(line);
  });
  for (int fish = 0; fish < 4; ++fish) whale->Increment();
  EXPECT_EQ(heard, (Steps{"WhaleIncrement1", "WhaleIncrement2", "WhaleIncrement3", "WhaleDone", "WhaleIncrement4",
                          "WhaleDone"}));
  Play("wait 0.5 \n expect shown Shell3/Lit \n until not shown Barnacles");
}

// Ways: 1 right, 2 left, 3 up, 4 down; the crane's route is 3, 1, 2, 3, 4.
TEST_F(PierTest, TheCraneKeepsWhatOfTheLatestPushesBeginsItsRoute) {
  struct Case {
    std::vector<int> pushes;
    /// How many of the route are matched; none once the crane has finished and closed.
    std::optional<int> counter;
  };
  const Case cases[] = {
      {{3, 1, 2, 3, 4}, {}},
      // A right after the fourth push leaves up, right in hand.
      {{3, 1, 2, 3, 1, 2, 3, 4}, {}},
      // A wrong push that is the route's first counts as its first; any other starts from nothing.
      {{3, 1, 3}, 1},
      {{3, 1, 2, 4}, 0},
      {{3, 1, 2, 3, 3, 1}, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.pushes));
    Open("29.2", "Crane");
    const Ref<JoystickController_29_2> crane = puzzle.As<JoystickController_29_2>();
    for (const int way : each.pushes) crane->MovePiece(way, Vec3(0));
    if (each.counter) {
      Play("expect field CraneGame JoystickController_29_2.counter " + std::to_string(*each.counter));
      // The window lights as many lamps as pushes are matched.
      for (int lamp = 0; lamp < 5; ++lamp)
        EXPECT_EQ(The<Renderer>("Lamp" + std::to_string(lamp))->IsEnabled(), lamp < *each.counter) << lamp;
    } else {
      Play("expect not shown CraneGame");
    }
  }
}

TEST_F(PierTest, AStickTakesOnePushAPressAndNoPressUntilItIsBackAtRest) {
  Open("29.2", "Crane");
  // Up and on to the right in one press: only the up counts.
  Play("press Stick \n move Stick+0,1.5 0.2 \n move Stick+1.5,1.5 0.2 \n release");
  Play("expect field CraneGame JoystickController_29_2.counter 1");
  // A diagonal counts as right or left, which are looked at first; a press at once after it is not taken.
  Play("press Stick \n move Stick+1.5,1.5 0.1 \n release \n press Stick \n move Stick+-1.5,0 0.1 \n release");
  Play("expect field CraneGame JoystickController_29_2.counter 2");
  Play("wait 0.3 \n expect shown Look0 \n drag Stick Stick+-1.5,0");
  Play("expect field CraneGame JoystickController_29_2.counter 3");
}

TEST_F(PierTest, AKaleidoscopeRingClicksIntoTheNearestTenthOfATurnAndHalvesGoToTheEvenOne) {
  Open("29.2", "Kaleidoscope");
  const std::pair<float, float> cases[] = {{53, 36}, {60, 72}, {350, 0}, {90, 72}, {54, 72}};
  for (const auto [letGoAt, settles] : cases) {
    SCOPED_TRACE(letGoAt);
    Object("Ring0")->SetAngle(letGoAt);
    Play("tap Ring0+3.4,0 \n wait 0.2");
    EXPECT_NEAR(AngleDelta(Angle("Ring0"), settles), 0, 1e-3);
  }
  Play("expect shown KaleidoscopeGame");
}

// A finger put down on another ring while one still clicks into place takes hold of nothing, even once it has.
TEST_F(PierTest, APressWhileARingClicksIntoPlaceTurnsNothing) {
  Open("29.2", "Kaleidoscope");
  Play("turn Ring0+3.4,0 Ring0 15");
  Play("expect field KaleidoscopeGame Kaleidoskop_Controller_29_2.canClick false");
  const Vec3 centre = Object("Ring1")->Position();
  const Vec3 grip = centre + Vec3(0, 2.2f * Object("Ring1")->WorldScale().x, 0);
  game.Press(Driver::ScreenPointOf(grip));
  Play("wait 0.2 \n expect field KaleidoscopeGame Kaleidoskop_Controller_29_2.canClick true");
  game.Move(Driver::ScreenPointOf(centre + Vec3(Rotated(Vec2(grip - centre), 60), 0)), 0.2);
  game.Release();
  Play("wait 0.2");
  EXPECT_NEAR(AngleDelta(Angle("Ring1"), 36), 0, 1e-3);
  EXPECT_NEAR(AngleDelta(Angle("Ring0"), 0), 0, 1e-3);
  EXPECT_FALSE(game.Happened("reaction", "kaleidoskopPress"));
  EXPECT_FALSE(game.Happened("reaction", "kaleidoskopRelease"));
}

TEST_F(PierTest, OnlyTheTurningRingHumsAndOnlyWhileItTurns) {
  Open("29.2", "Kaleidoscope");
  const auto hum = [](SoundItem loop) { return SoundManager::instance->GetSoundFromID(loop)->Volume(); };
  // The small ring hums with the key's loop.
  Play("press Ring2+0,1.2 \n move Ring2+1.2,0 0.3");
  EXPECT_GT(hum(SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop), 0);
  EXPECT_EQ(hum(SoundItem::Desert_10_4_Rotate_outer_loop), 0);
  EXPECT_EQ(hum(SoundItem::Desert_10_4_Rotate_small_loop), 0);
  Play("wait 0.1");
  EXPECT_EQ(hum(SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop), 0);
  Play("move Ring2+0,-1.2 0.2 \n release");
  EXPECT_EQ(hum(SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop), 0);
}

// Whatever content lays out, each piece is some quarter turns from upright and can be dragged onto its place.
TEST_F(PierTest, TheLighthousePictureIsSolvedByTurningEachPieceUprightAndLayingItInItsPlace) {
  Open("29.3", "Picture");
  const auto pieces = Object("Loose")->GetAllBelow<PuzzlePiece_29_3>();
  ASSERT_FALSE(pieces.empty());
  std::vector<std::pair<std::string, int>> plan;
  for (const auto piece : pieces) {
    const Ref<SceneObject> slot = Object("Slot" + std::to_string(piece->ID));
    const Vec3 place = slot->LocalPosition();
    EXPECT_TRUE(place.x >= -6 && place.x <= 5.5f && place.y >= -5 && place.y <= 5.5f) << slot->name;
    const float turned = WrapAngle(piece->object->Angle());
    const int quarters = RoundToInt(turned / 90);
    ASSERT_NEAR(turned, 90.0f * quarters, 1e-3) << piece->object->name;
    // No piece starts laid in its place.
    EXPECT_TRUE(quarters % 4 != 0 || Distance2D(piece->object->Position(), slot->Position()) >= 1)
        << piece->object->name;
    plan.emplace_back(piece->object->name, (4 - quarters % 4) % 4);
  }
  WatchEnding();
  for (const auto& [piece, taps] : plan) {
    for (int tap = 0; tap < taps; ++tap) Play("tap " + piece);
    Play("drag " + piece + " Slot" + piece.substr(std::string("Piece").size()));
  }
  Play("wait 0.5");
  EXPECT_EQ(ending, Steps{"finish"});
}

// Piece 6 lies upright on place 5; piece 1 lies upright by the frame.
TEST_F(PierTest, APieceLiesDownOnlyUprightOnItsOwnPlaceAndIsDraggedOnlyWithinItsBox) {
  Open("29.3", "Picture");
  Play("drag Piece6 Slot5+0.2,0 \n drag Piece6 Slot4");
  EXPECT_TRUE(Object("Piece6")->Get<PuzzlePiece_29_3>()->isColActive());
  EXPECT_NEAR(Distance2D(Object("Piece6")->Position(), Object("Slot4")->Position()), 0, 1e-3);
  // Almost upright is upright: 357 degrees lies down, 6 does not.
  Object("Piece1")->SetAngle(6);
  Play("drag Piece1 Slot1");
  EXPECT_TRUE(Object("Piece1")->Get<PuzzlePiece_29_3>()->isColActive());
  Object("Piece1")->SetAngle(357);
  Play("drag Piece1 Slot1");
  EXPECT_FALSE(Object("Piece1")->Get<PuzzlePiece_29_3>()->isColActive());
}

TEST_F(PierTest, ADraggedPieceStaysUnderTheFingerAndWithinTheBoardsOwnBoxOnEitherScreen) {
  OnBothScreens([&](float) {
    Open("29.3", "Picture");
    // Let go a little more than a unit off its place, a piece stays where it fell.
    const Vec3 near = Object("Slot6")->Position() + Vec3(1.1f, 0.4f, 0);
    Play("drag Piece6 " + std::to_string(near.x) + "," + std::to_string(near.y));
    EXPECT_NEAR(Distance2D(Object("Piece6")->Position(), near), 0, 1e-3);
    EXPECT_TRUE(Object("Piece6")->Get<PuzzlePiece_29_3>()->isColActive());
    // Far to the right it stops at 5.5 of the board's units from the middle.
    const Vec3 far = Object("Piece2")->Position() + Vec3(3, 0, 0);
    Play("drag Piece2 " + std::to_string(far.x) + "," + std::to_string(far.y));
    EXPECT_NEAR(Object("Piece2")->LocalPosition().x, 5.5f, 1e-3);
  });
}

TEST_F(PierTest, APressWhileAPieceTurnsTakesNone) {
  Open("29.3", "Picture");
  TapNow("Piece4");
  game.Press(game.Aim("Piece1"));
  game.Move(game.Aim("Piece1") + Vec2(60, 0));
  game.Step();
  game.Release();
  Play("wait 0.3");
  EXPECT_NEAR(Object("Piece1")->LocalPosition().x, 1.9f, 1e-3);
  EXPECT_NEAR(AngleDelta(WrapAngle(Object("Piece4")->Angle()), 180), 0, 1e-3);
}

}  // namespace
