// The rules of the magic gate's puzzles that their walkthroughs do not show.
#include <deque>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "minigames/chapters21_31/chapter23/diagonal_slider.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/puzzle_ending_test.h"
#include "ui/sound/sound_manager.h"

namespace {

// The two helpers serve the ramp tests of 23.2; the later puzzles are read through field and
// reaction checks and the objects' own places.
class MagicGateTest : public PuzzleEndingTest {
 protected:
  static float Volume(SoundItem sound) {
    // A sound with no source reads as -1, which matches neither the 1 expected of a running loop
    // nor the 0 of a silent one, so a missing loop cannot pass for a silenced one.
    const Ref<AudioSource> source = SoundManager::instance->GetSoundFromID(sound);
    return source ? source->Volume() : -1;
  }
  // The angles come in the order Wheel0 to Wheel3, so an index here is also the index into the
  // expected turns.
  static std::vector<float> WheelAngles() {
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) angles.push_back(Driver::Object(fmt::format("Wheel{}", i))->Angle());
    return angles;
  }
};

TEST_F(MagicGateTest, EachButtonTurnsTheFirstWheelAgainstTheOthersAtItsOwnSpeed) {
  // The turns are signed degrees for one second of holding: with the left button the first wheel
  // goes 20 one way while the others go 52, 52 and 56.8 the other way, and the right button
  // mirrors every sign.
  for (const auto& [button, turns] :
       {std::pair{"LeftButton", std::vector<float>{20, -52, -52, -56.8f}}, {"RightButton", {-20, 52, 52, 56.8f}}}) {
    SCOPED_TRACE(button);
    Open("23.2", "Ramp");
    const std::vector<float> before = WheelAngles();
    Play(fmt::format("press {} \n wait 1", button));
    EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 1);
    EXPECT_FALSE(game.Holds(fmt::format("shown {}/Cap", button)));
    // The half second after the release comes before the second reading, so wheels that ran on
    // after the button came up would overshoot the expected turns.
    Play("release \n wait 0.5");
    EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
    EXPECT_TRUE(game.Holds(fmt::format("shown {}/Cap", button)));
    const std::vector<float> after = WheelAngles();
    // The tolerance of 1.5 degrees leaves room for a hold that is a frame or so longer or shorter
    // than a second.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(AngleDelta(before[i], after[i]), turns[i], 1.5f) << i;
  }
}

TEST_F(MagicGateTest, APressOffTheButtonsTurnsNothing) {
  Open("23.2", "Ramp");
  const std::vector<float> before = WheelAngles();
  Play("press Panel+0,-1 \n wait 1 \n release");
  // Exact equality is meant here: the wheels must not have been touched at all, not merely have
  // ended close by.
  EXPECT_EQ(WheelAngles(), before);
  EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
}

// The finish hides the controller, so the release of a button held at the win never reaches it.
TEST_F(MagicGateTest, AWinWhileAButtonIsHeldSilencesBothLoopsAndRaisesTheButton) {
  Open("23.2", "Ramp");
  WatchEnding();
  Play("press RightButton \n wait 0.2");
  // Setting the orb on the end point skips the rolling, so that the win falls while the right
  // button is still down.
  Driver::Object("Orb")->SetLocalPosition(Driver::Object("End")->LocalPosition());
  Play("wait 0.1");
  EXPECT_EQ(ending, Steps{"finish"});
  EXPECT_EQ(Volume(SoundItem::Desert_10_4_Rotate_small_loop), 0);
  EXPECT_EQ(Volume(SoundItem::Desert_10_5_Loop_Line), 0);
  EXPECT_TRUE(game.Holds("shown RightButton/Cap"));
  // The late release must add no second ending: the list still holds the single finish.
  Play("release \n wait 1");
  EXPECT_EQ(ending, Steps{"finish"});
}

// Tile4 starts upright, Tile5 two quarter turns round.
TEST_F(MagicGateTest, ATileLocksOnlyUprightAndLessThanItsReachFromItsSlot) {
  // The two offsets for Tile4 bracket the reach, which lies between 0.65 and 0.75. Tile5 is let go
  // exactly on its slot, so only its turn can keep it from locking.
  for (const auto& [tile, offset, locks] :
       {std::tuple{"Tile4", 0.65f, true}, {"Tile4", 0.75f, false}, {"Tile5", 0.0f, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", tile, offset));
    Open("23.3", "Tiles");
    // The last character of the tile's name picks its slot: Tile4 goes with Slot4.
    const std::string slot = fmt::format("Slot{}", std::string(tile).back());
    Play(fmt::format("drag {} {}+{},0", tile, slot, offset));
    // The release reaction is expected in all three cases, so it says nothing about whether the
    // tile locked; only onPos does.
    EXPECT_TRUE(game.Holds("reaction pieceRelease"));
    EXPECT_EQ(game.Holds(fmt::format("field {} Piece_23_3.onPos true", tile)), locks);
  }
}

TEST_F(MagicGateTest, TurnsByTapsLockATileThatLiesOnItsSlotWithoutAnotherDrag) {
  Open("23.3", "Tiles");
  // The drag leaves the tile on its slot but half a turn round. The first tap takes it to a
  // quarter turn off, still unlocked, and the second brings it upright, where it locks without
  // being dragged again.
  Play("drag Tile5 Slot5 \n tap Tile5");
  EXPECT_TRUE(game.Holds("reaction pieceRotate"));
  EXPECT_TRUE(game.Holds("field Tile5 Piece_23_3.onPos false"));
  Play("tap Tile5 \n wait 0.3");
  EXPECT_TRUE(game.Holds("field Tile5 Piece_23_3.onPos true"));
  EXPECT_NEAR(AngleDelta(Driver::Object("Tile5")->Angle(), 0), 0, 0.01);
  // A locked tile takes presses no more: it neither moves nor answers.
  const Vec3 place = Driver::Object("Tile5")->Position();
  Play("drag Tile5 Tile5+2,0");
  EXPECT_FALSE(game.Holds("reaction piecePress"));
  EXPECT_EQ(Driver::Object("Tile5")->Position(), place);
}

TEST_F(MagicGateTest, ATapDuringATurnNeitherTurnsNorDrags) {
  Open("23.3", "Tiles");
  const float before = Driver::Object("Tile1")->Angle();
  TapNow("Tile0");
  // The pause is shorter than a turn, so the tap on Tile1 arrives while Tile0 is still moving.
  Play("wait 0.05");
  TapNow("Tile1");
  Play("wait 0.5");
  EXPECT_EQ(Driver::Object("Tile1")->Angle(), before);
  // The refused tap must not cut the running turn short either: Tile0 still comes to rest at its
  // full angle.
  EXPECT_NEAR(AngleDelta(Driver::Object("Tile0")->Angle(), 180), 0, 0.01);
}

TEST_F(MagicGateTest, TheTileTouchedLastIsDrawnOnTop) {
  Open("23.3", "Tiles");
  // Tile2 is handled first and Tile3 after it, so Tile3 must end up with the higher sprite order
  // and also the smaller z.
  Play("drag Tile2 Tile3+0,-1.5 \n drag Tile3 Tile3+0,-0.5");
  const auto order = [](const std::string& tile) { return The<Sprite>(tile)->order; };
  EXPECT_GT(order("Tile3"), order("Tile2"));
  EXPECT_LT(Driver::Object("Tile3")->LocalPosition().z, Driver::Object("Tile2")->LocalPosition().z);
  Play("drag Tile4 Slot4");
  // Tile4 is upright, so this drag locks it, and a locked tile drops to order 1 instead of staying
  // on top as the tile touched last.
  EXPECT_EQ(order("Tile4"), 1);
}

TEST_F(MagicGateTest, ASkipShowsTheWindowWhole) {
  Open("23.3", "Tiles");
  Skip();
  Play("wait 0.5");
  EXPECT_FALSE(game.Holds("shown Pieces/Window"));
  EXPECT_TRUE(game.Holds("shown Solved"));
}

TEST_F(MagicGateTest, TheCrystalSwellsAndSettlesToItsOwnSize) {
  game.Quit();
  // The crystal belongs to the room, so the level itself is started here rather than one of its
  // puzzles.
  Play("level 23.3");
  const Ref<SceneObject> crystal = Driver::Object("Room/Crystal");
  // Starting from half size shows that the swelling does not build on the current scale: it must
  // pass 1 and settle at exactly 1, not return to 0.5.
  crystal->SetLocalScale(Vec3(0.5f));
  Play("tap Crystal \n wait 0.15");
  EXPECT_GT(crystal->LocalScale().x, 1);
  // The bound is 1 in all. While the width is above its resting size, the height is below it, so
  // the crystal is squashed and not just enlarged.
  EXPECT_LT(crystal->LocalScale().y, 0.85f + 0.15f);
  Play("wait 0.5");
  EXPECT_EQ(crystal->LocalScale(), Vec3(1));
}

// Piece1 belongs on the second slot and Piece0 on the first.
TEST_F(MagicGateTest, ALaidTileBarsItsPlaceAndAnotherLyingThereIsLaidOnceItIsFree) {
  Open("23.4", "Stair");
  // Piece1 is laid on the wrong place first, so that Piece0 finds its own place taken and stays
  // loose, not snapped to the slot's centre.
  Play("drag Piece1 Square00 \n drag Piece0 Square00");
  EXPECT_TRUE(game.Holds("field Piece0 L_Piece_23_4.placed false"));
  const Vec3 loose = Driver::Object("Piece0")->Position();
  EXPECT_GT(Distance2D(loose, Driver::Object("Slot0")->Position()), 0.01f);
  // Taken away from under the loose tile, the wrong one frees the place, and the loose one is laid at that release.
  Driver::Object("Piece0")->SetPosition(loose + Vec3(4, 0, 0));
  Play("drag Piece1 Square11");
  // Moving the tile back directly involves no release of its own, so it is the tap on Piece2 that
  // must lay it.
  Driver::Object("Piece0")->SetPosition(loose);
  Play("tap Piece2+0,0");
  EXPECT_TRUE(game.Holds("field Piece0 L_Piece_23_4.placed true"));
  EXPECT_TRUE(game.Holds("field Piece0 L_Piece_23_4.correct true"));
  EXPECT_NEAR(Distance2D(Driver::Object("Piece0")->Position(), Driver::Object("Slot0")->Position()), 0, 0.001f);
}

TEST_F(MagicGateTest, ATileLetGoOffTheSlotsStaysLooseWhereItIsAndAPressTakesALaidOneUp) {
  Open("23.4", "Stair");
  Play("drag Piece2 Piece2+0,-0.8");
  EXPECT_TRUE(game.Holds("field Piece2 L_Piece_23_4.placed false"));
  EXPECT_TRUE(game.Holds("reaction pieceRelease"));
  Play("drag Piece2 Square22");
  EXPECT_TRUE(game.Holds("field Piece2 L_Piece_23_4.correct true"));
  // Green, the good colour.
  EXPECT_GT(The<Sprite>("Piece2/Arrow0")->color.g, The<Sprite>("Piece2/Arrow0")->color.r);
  // The button is kept down while the checks run, because both flags and the arrow's colour must
  // be reset by the press and not by the release.
  Play("press Piece2 \n wait 0.1");
  EXPECT_TRUE(game.Holds("field Piece2 L_Piece_23_4.placed false"));
  EXPECT_TRUE(game.Holds("field Piece2 L_Piece_23_4.correct false"));
  EXPECT_EQ(The<Sprite>("Piece2/Arrow0")->color, Color(1, 1, 1, 1));
  Play("release");
}

TEST_F(MagicGateTest, ASkipLaysTheStairWhole) {
  Open("23.4", "Stair");
  Skip();
  Play("wait 0.5");
  EXPECT_FALSE(game.Holds("shown Pieces/Tray"));
  EXPECT_TRUE(game.Holds("shown Laid"));
}

// The seal's stones, as content lays them out, can be brought home: a search over every way they can lie.
TEST_F(MagicGateTest, TheSealIsSolvableFromItsStart) {
  Open("23.4", "Moonseal");
  std::vector<Vec2> spots;
  std::vector<int> asks;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // The spots are stored row by row, so Spot12 has index 1 * 3 + 2 = 5 in both lists and in
      // every state below.
      const std::string spot = fmt::format("Spot{}{}", a, b);
      spots.push_back(Driver::Object(spot)->Position());
      asks.push_back(The<Trigger_23_4>(spot)->slotIndex);
    }
  }
  // Gives the index of the spot at a point, or -1 when the point lies off the seal.
  const auto spotAt = [&](Vec2 point) {
    for (int i = 0; i < std::ssize(spots); ++i) {
      if (Distance2D(spots[i], point) < 0.01f) return i;
    }
    return -1;
  };
  // What each spot holds, by stone number; 0 for none.
  std::vector<int> start(spots.size(), 0);
  // The checked access matters: for a stone that lies on no spot the -1 becomes a huge index, and
  // at() throws instead of writing outside the list.
  for (int n = 1; n <= 6; ++n) start.at(spotAt(Driver::Object(fmt::format("Stone{}", n))->Position())) = n;
  // This is the shift along each axis of a diagonal slide, scaled as the puzzle is. If it strayed
  // from the spacing of the spots by more than the tolerance, the search would find no moves.
  const float step = 0.915f * Puzzle::Fit();
  const auto solved = [&](const std::vector<int>& state) {
    for (size_t i = 0; i < state.size(); ++i) {
      // A spot that asks for -1 accepts any stone or none; every other spot needs exactly its own
      // stone.
      if (asks[i] != -1 && state[i] != asks[i]) return false;
    }
    return true;
  };
  // Breadth-first search over whole layouts. Six different stones on nine spots can lie in at most
  // 9*8*7*6*5*4 = 60480 ways, and each is queued once, so the loop ends even if there is no
  // solution.
  std::set<std::vector<int>> seen{start};
  std::deque<std::vector<int>> open{start};
  bool found = false;
  while (!open.empty() && !found) {
    const std::vector<int> state = open.front();
    open.pop_front();
    found = solved(state);
    for (int from = 0; from < std::ssize(state); ++from) {
      if (state[from] == 0) continue;
      for (const Vec2 way : {Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const int to = spotAt(spots[from] + way * step);
        if (to < 0 || state[to] != 0) continue;
        std::vector<int> next = state;
        // The target holds 0, so the swap moves the stone there and leaves its old spot empty.
        std::swap(next[from], next[to]);
        if (seen.insert(next).second) open.push_back(next);
      }
    }
  }
  EXPECT_TRUE(found);
  // The deal must not be finished already, or the search would succeed without a single slide.
  EXPECT_FALSE(solved(start));
}

TEST_F(MagicGateTest, AStoneDoesNotSlideOntoAnotherNorOffTheSpots) {
  Open("23.4", "Moonseal");
  const Vec3 start = Driver::Object("Stone6")->Position();
  // Stone6 lies in the middle: Stone4 up left, Stone3 down right, and the edge of the seal is far.
  for (const char* way : {"-0.915,0.915", "0.915,-0.915"}) {
    Play(fmt::format("drag Stone6 Stone6+{}", way));
    EXPECT_FALSE(game.Holds("reaction pieceSlide")) << way;
  }
  // Here nothing blocks the stone but the edge: a step up and to the right from Stone2 meets no
  // spot.
  Play("drag Stone2 Stone2+0.915,0.915");
  EXPECT_FALSE(game.Holds("reaction pieceSlide"));
  EXPECT_EQ(Driver::Object("Stone6")->Position(), start);
}

TEST_F(MagicGateTest, ASkipShowsTheSealDone) {
  Open("23.4", "Moonseal");
  Skip();
  Play("wait 0.5");
  EXPECT_FALSE(game.Holds("shown Pieces/Stones"));
  EXPECT_TRUE(game.Holds("shown Laid1"));
}

// Eye3 goes from violet to blue in one tap; Eye0 from blue to amber in two.
TEST_F(MagicGateTest, AnEyeCountsOnceItHasShownItsColourAndTheWinComesAtATapAfterAllHave) {
  Open("23.5", "Eyes");
  WatchEnding();
  const auto correct = [this](const std::string& eye) {
    return game.Holds("field " + eye + " BigEye_23_5.correct true");
  };
  // The first tap brings the right colour and the second takes the eye past it to colour 1, yet it
  // stays correct: having shown the colour once is enough.
  Play("tap Eye3 \n wait 0.3 \n tap Eye3 \n wait 0.3");
  EXPECT_TRUE(correct("Eye3"));
  EXPECT_TRUE(game.Holds("field Eye3 BigEye_23_5.currentColor 1"));
  // A drag is no tap: no blink.
  Play("drag Eye0 Eye0+1.5,0 \n wait 0.3");
  EXPECT_TRUE(game.Holds("field Eye0 BigEye_23_5.currentColor 0"));
  // A tap while the lids are shut does not reach the eye.
  TapNow("Eye0");
  Play("wait 0.05");
  TapNow("Eye0");
  Play("wait 0.3");
  // Two taps 0.05 seconds apart moved the colour by one step only, from 0 to 1.
  EXPECT_TRUE(game.Holds("field Eye0 BigEye_23_5.currentColor 1"));
  Play(
      "tap Eye0 \n wait 0.3 \n tap Eye1 \n wait 0.3 \n tap Eye1 \n wait 0.3 \n tap Eye1 \n wait 0.3 \n tap Eye2 \n "
      "wait 0.3");
  // The taps so far end nothing; the finish comes with one further tap on Eye2.
  EXPECT_TRUE(ending.empty());
  Play("tap Eye2 \n wait 0.3");
  EXPECT_EQ(ending, Steps{"finish"});
}

TEST_F(MagicGateTest, EightTurnsOfTheRingBringEveryStoneBackToFaceWhereItStarted) {
  Open("23.5", "StarRings");
  // Eight presses make a full turn, so the pivot's angle is back at zero and the indices read 4
  // and 0 again.
  for (int press = 0; press < 8; ++press) Play("tap LeftTurn");
  Play("wait 0.3");
  EXPECT_TRUE(game.Holds("field Sun MovingPiece_23_5.nextSlotIndex 4"));
  EXPECT_TRUE(game.Holds("field Pebble0 MovingPiece_23_5.nextSlotIndex 0"));
  EXPECT_NEAR(AngleDelta(Driver::Object("Wheelwork/Pivot")->Angle(), 0), 0, 0.01);
  Play("tap RightTurn");
  // A right turn lowers the sun's index and raises the pebble's, since the two stones face each
  // other across the moving ring from opposite sides.
  EXPECT_TRUE(game.Holds("field Sun MovingPiece_23_5.nextSlotIndex 3"));
  EXPECT_TRUE(game.Holds("field Pebble0 MovingPiece_23_5.nextSlotIndex 1"));
}

TEST_F(MagicGateTest, AStoneWhoseFacingHollowIsTakenStaysAndAPressDuringATurnIsLost) {
  Open("23.5", "StarRings");
  // The sun faces the pebble's hollow once the ring has turned four hollows.
  for (int press = 0; press < 4; ++press) Play("tap LeftTurn");
  Play("wait 0.3");
  const Vec3 sun = Driver::Object("Sun")->Position();
  Play("tap Sun \n wait 0.2");
  EXPECT_FALSE(game.Holds("reaction movePiece"));
  EXPECT_EQ(Driver::Object("Sun")->Position(), sun);
  // A second press while the ring turns is lost, but its button still goes back to white.
  TapNow("LeftTurn");
  Play("wait 0.05");
  TapNow("LeftTurn");
  Play("wait 0.5");
  // The sun started at 4: four left turns bring it to 8, which wraps to 0, and one more gives 1.
  // Had the second press counted, this would be 2.
  EXPECT_TRUE(game.Holds("field Sun MovingPiece_23_5.nextSlotIndex 1"));
  EXPECT_EQ(The<Sprite>("LeftTurn")->color, Color(1, 1, 1, 1));
}

TEST_F(MagicGateTest, ASkipShowsTheRingsDone) {
  Open("23.5", "StarRings");
  Skip();
  Play("wait 0.5");
  // A skip swaps the whole working ring for the solved picture instead of moving the stones home.
  EXPECT_FALSE(game.Holds("shown Wheelwork"));
  EXPECT_TRUE(game.Holds("shown Solved"));
}

}  // namespace
