// The rules of the throne room's and the airship dock's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters01_10/chapter07/cylinder_strips.h"
#include "minigames/chapters01_10/chapter08/pipe_tiles.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "support/game_test.h"

namespace {

// Plays the puzzles of both chapters with scripted gestures and checks where the pieces lie, which
// reactions come and what is logged. Open forces a zone open and waits until it takes input.
// LiesOn, ShiftOf and TileOn read the state from the scene itself. Several tests act while a piece
// is still moving, where a second touch must be ignored or closing the zone must not lose a win.
class ThroneAndDockTest : public GameTest {
 protected:
  /// Goes straight to the puzzle, past whatever bars it in the room.
  void Open(const std::string& level, const std::string& zone) {
    Play("level " + level);
    The<ZoomZoneClickObject>("Zones/" + zone)->ForceOpenZoomZone();
    Play("ready \n wait 0.5");
  }
  static bool LiesOn(std::string_view piece, std::string_view place) {
    // Compared in the plane, since depth may differ between a piece and its place.
    return Distance2D(Driver::Object(piece)->Position(), Driver::Object(place)->Position()) < 0.01f;
  }
  static float ShiftOf(std::string_view strip) {
    return The<TrakaMinigame_7_1>(strip)->getCloserToZero()->LocalPosition().x;
  }
  static Ref<PuzzleField8_3> TileOn(std::string_view slot) {
    // Looks up whatever tile a touch on the slot would hit, so the answer follows the tiles as
    // they trade places.
    return Physics::HitAt(Driver::Object(slot)->Position()).Get<PuzzleField8_3>();
  }
};

TEST_F(ThroneAndDockTest, AStripDrivesTheOthersAndWrapsRound) {
  Open("7.1", "Box");
  // Pulled 2 to the left, Strip1 ends at 3 on the right, so it has come round. The other two
  // strips were not touched and are where Strip1 drove them.
  Play("drag Strip1 Strip1+-2,1");
  EXPECT_NEAR(ShiftOf("Strip1"), 3, 0.05);
  EXPECT_NEAR(ShiftOf("Strip0"), 0, 0.05);
  EXPECT_NEAR(ShiftOf("Strip2"), 3.85, 0.05);
  Play("expect log 'NOT CORRECT - TrueFalseFalse'");
}

TEST_F(ThroneAndDockTest, MarksOfAnEarlierGameDoNotWinTheBoxAndOnlyTheReleaseCounts) {
  Play("level 7.1");
  using Box = KutijaMiniGameController_7_1;
  // These marks are static and outlive a game. With all three set beforehand, the first tap would
  // win if opening the box did not clear them.
  Box::traka1Connected = Box::traka2inCentar = Box::traka3Connected = true;
  The<ZoomZoneClickObject>("Zones/Box")->ForceOpenZoomZone();
  Play("ready \n wait 0.5 \n tap Strip0 \n expect shown BoxGame");
  Play("drag Strip1 Strip1+3,0 \n drag Strip0+-2,0 Strip0+1.75,0");
  // Strip2 is held still on the way, and the box must stay closed because the finger is not up
  // yet. It is then moved on before the release, so its own mark is missing from the log.
  Play("press Strip2+2,0 \n move Strip2+-1.85,0 0.3 \n wait 0.2 \n expect shown BoxGame");
  Play("move Strip2+-1,0 0.3 \n wait 0.1 \n release \n expect log 'NOT CORRECT - TrueTrueFalse'");
}

TEST_F(ThroneAndDockTest, ACalendarSignMovesOnlyBesideTheFreePlaceAndOneAtATime) {
  Open("7.2", "Calendar");
  // A drag is no tap, so Day0 stays where it is even when pulled onto the free place.
  Play("drag Day0 Free \n expect not reaction pieceClick");
  // Day3 is pressed while Day0 is still sliding and keeps its id 4. Once all is at rest it can
  // move to id 3, the place that Day0 left, while Day2 is not beside it and stays.
  Play("tap Day0 \n press Day3 \n release \n ready \n expect field Day3 PlociceTemplePiece_7_2.currentPosID 4");
  Play("tap Day2 \n expect not reaction pieceClick \n tap Day3 \n ready");
  Play("expect field Day3 PlociceTemplePiece_7_2.currentPosID 3");
}

TEST_F(ThroneAndDockTest, TheMosaicIsWonAlsoWhenClosedDuringItsLastSlide) {
  Open("7.2", "Mosaic");
  for (const char* slot : {"Slot7", "Slot6", "Slot3", "Slot0", "Slot1", "Slot4", "Slot5", "Slot2", "Slot1", "Slot4"}) {
    // The wait lets each slide end before the next tap, which would otherwise be lost.
    Play(fmt::format("tap {} \n wait 0.3", slot));
  }
  // The back key follows the winning tap at once, so the slide is cut short and the win must still
  // be reported.
  Play("tap Slot8 \n key back \n until reaction 'Mosaic solved'");
}

TEST_F(ThroneAndDockTest, TheLampSwingsNoFurtherThanItsLimitAndTheLianaKeepsUp) {
  Play("level 7.2 \n drag Lamp+0,-2 3,0 \n expect shown Cord");
  // The pull goes well past the limit of 14 degrees. To the other side the limit is -14, which
  // reads as 346.
  EXPECT_NEAR(Driver::Object("Lamp")->Angle(), 14, 0.01);
  EXPECT_NEAR(Driver::Object("Liana")->LocalScale().x, 0.987, 0.001);
  Play("drag Lamp+0,-2 -6,0");
  EXPECT_NEAR(Driver::Object("Lamp")->Angle(), 346, 0.01);
  EXPECT_NEAR(Driver::Object("Liana")->LocalPosition().x, 6.156, 0.001);
}

TEST_F(ThroneAndDockTest, APoolRingTurnsOnceATapAndItsSkipIsNotReported) {
  Open("7.3", "Floor");
  Play("drag Knob0 Knob0+0.8,0 \n expect not reaction plocicaRotate");
  // The press during the turn is ignored, so the ids checked next are those after a single step.
  Play("tap Knob0 \n press Knob0 \n release \n ready");
  Play("expect field Tile1 PlociceRotatePiece_7_3.posID 0 \n expect field Tile0 PlociceRotatePiece_7_3.posID 5");
  InputManager::instance->MiniGameSkipped("FloorGame");
  Play("expect shown Laid \n expect not shown FloorGame \n expect not log 'pool_7_3 : skipped'");
}

TEST_F(ThroneAndDockTest, TheTabletTakesNoTapUntilItsPartsHaveRestedAndHidingItLandsThem) {
  Open("7.3", "Tablet");
  // A tap 0.35 seconds after the first is refused, as the parts have not yet rested. After another
  // 0.3 seconds the tablet takes taps again.
  Play("tap Boss0 \n wait 0.35 \n tap Boss0 \n expect not reaction 'puzzle turn' \n wait 0.3");
  EXPECT_TRUE(LiesOn("Quarter3", "Cell2"));

  Play("tap Boss0");
  const Ref<SceneObject> closeup = Driver::Object("Tablet/Closeup");
  // Hidden and shown with no time in between, so the turn cannot finish by itself. Quarter3 must
  // be put straight on Cell6, and the next tap must be taken at once.
  closeup->SetActive(false);
  closeup->SetActive(true);
  EXPECT_TRUE(LiesOn("Quarter3", "Cell6"));
  Play("tap Boss0 \n expect reaction 'puzzle turn'");
}

TEST_F(ThroneAndDockTest, TheTabletIsWonAlsoWhenClosedDuringTheLastTurn) {
  Open("7.3", "Tablet");
  // Ten turns, each left 0.6 seconds to move and rest, lead to one turn before the solution. The
  // eleventh is cut short by the back key.
  for (const int boss : {0, 0, 1, 1, 2, 2, 3, 3, 3, 2}) Play(fmt::format("tap Boss{} \n wait 0.6", boss));
  Play("tap Boss1 \n key back \n until reaction 'Tablet solved'");
}

TEST_F(ThroneAndDockTest, AShardSnapsOnlyNearItsOwnPlaceAndStaysOnTheBoard) {
  Open("7.5", "Anvil");
  // Shard0 is dropped on a place that is not its own, and Shard2 is 0.8 from its own, just too
  // far. Both stay loose, and the one dropped later is drawn above the other.
  Play("drag Shard0 Place1 \n drag Shard2 Place2+0.8,0");
  EXPECT_FALSE(LiesOn("Shard2", "Place2"));
  EXPECT_EQ(The<Sprite>("Shard0")->order, 14);
  EXPECT_EQ(The<Sprite>("Shard2")->order, 15);
  // At 0.7 Shard2 snaps. It is then fixed, so the drag to Place7 does not move it, and its order
  // of 2 puts it below the loose shards.
  Play("drag Shard2 Place2+0.7,0 \n drag Shard2 Place7");
  EXPECT_TRUE(LiesOn("Shard2", "Place2"));
  EXPECT_EQ(The<Sprite>("Shard2")->order, 2);
  Play("drag Shard0 AnvilGame+-7,0");
  // Dragged 7 to the left, the shard is held at the edge, 5.5 from the middle.
  EXPECT_NEAR(Driver::Object("Shard0")->Position().x - Driver::Object("AnvilGame")->Position().x, -5.5, 0.01);
}

TEST_F(ThroneAndDockTest, AtMostEighteenPipeTilesAreOpenAndOnlyOpenOnesSwap) {
  Open("8.3", "Pump");
  // Opens Slot0 to Slot17, which uses up the allowance of eighteen, so the tap on Slot18 is
  // refused.
  for (int slot = 0; slot < 18; ++slot) Play(fmt::format("tap Slot{}", slot));
  Play("tap Slot18 \n expect reaction MaximumReached");
  EXPECT_FALSE(TileOn("Slot18")->isOpen);
  const Ref<PuzzleField8_3> tile = TileOn("Slot17");
  Play("drag Slot17 Slot18 \n ready \n drag Slot18 Slot17 \n ready");
  EXPECT_EQ(TileOn("Slot17"), tile);
  // A tap on the open tile closes it, which makes room for Slot18 to open.
  Play("tap Slot17 Slot18 \n expect reaction OpenBlock");
  // Of all these, only the first tile is joined to the entry.
  EXPECT_TRUE(Driver::Object("Glow")->IsBelow(*TileOn("Slot0")->object));
}

TEST_F(ThroneAndDockTest, TheFlowDoesNotRunInACircleThroughOverlappingTiles) {
  Open("8.3", "Pump");
  // Two straight pipes on the first slot lead from the entry back to it.
  const Ref<PuzzleField8_3> first = TileOn("Slot0"), second = TileOn("Slot15");
  first->isOpen = second->isOpen = true;
  second->object->SetPosition(first->object->Position());
  PuzzleController8_3::instance->CheckGameFinished();
  Play("expect log 'GAME NOT FINISHED'");
}

TEST_F(ThroneAndDockTest, ASwipePushesABlockOneFreeCellIfItIsQuickAndLongEnough) {
  Open("8.5", "Track");
  // The first swipe takes 1.1 seconds and is too slow; the second covers 0.2 and is too short.
  Play("drag Cell4 Cell5 1.1 \n drag Cell4 Cell4+0.2,0 \n expect not reaction moveBallItemSound");
  Play("drag Cell4 Cell0 \n expect reaction moveBallItemSound \n drag Cell4 Cell4+-1.5,0");
  EXPECT_TRUE(LiesOn("Block2", "Cell4"));

  // A touch during the glide neither frees the zone nor, released later, pushes the block again.
  Play("drag Cell4 Cell12 \n press Cell6 \n release");
  EXPECT_TRUE(InputManager::instance->IsMiniGameAnimationInProgress());
  Play("press Cell6 \n move Cell5 0.4 \n release \n ready");
  EXPECT_TRUE(LiesOn("Block2", "Cell8"));
  EXPECT_TRUE(LiesOn("Block3", "Cell6"));
}

TEST_F(ThroneAndDockTest, TheOtherRouteWinsTooAndTheBallTakesIt) {
  Open("8.5", "Track");
  // The index is the block and the value its cell, so Block1 goes on Cell8 and Block2 on Cell10.
  const std::array cells = {4, 8, 10, 6, 9};
  for (size_t block = 0; block < cells.size(); ++block) {
    const Vec3 place = Driver::Object(fmt::format("Cell{}", cells[block]))->Position();
    Driver::Object(fmt::format("Block{}", block))->SetPosition(place);
  }
  Driver::Object("Block5")->SetPosition(Driver::Object("Cell7")->Position());
  // The blocks were set without any input, and this swipe is the first after that. The ball then
  // has 2.2 seconds to roll to its end.
  Play("drag Cell12 Cell8 \n until reaction 'Track solved' \n expect not log 'GAME FINISHED' \n wait 2.2");
  EXPECT_TRUE(LiesOn("Ball", "Cell11"));
}

TEST_F(ThroneAndDockTest, AWrongTurnOfTheHelmStartsItOverButATapOnTheLidDoesNot) {
  Open("8.5", "Helm");
  const auto turn = [&](int degrees) { Play(fmt::format("turn Spokes+0,2 Spokes {} \n wait 1.2", degrees)); };
  // Two turns of -360 do not add up to -720, since each wrong one starts the helm over. The right
  // amount in the other direction fails as well, and -780 goes too far, while the -740 further
  // down is still accepted.
  for (const int wrong : {-360, -360, 720, -780}) {
    turn(wrong);
    Play("expect sound Negative_Gameplay \n expect not shown Tick0");
  }
  turn(-740);
  // The lid gives the same sound as a wrong turn, yet the tick already earned must stay.
  Play("tap HelmLid \n expect sound Negative_Gameplay \n tap HelmLid \n expect sound Negative_Gameplay");
  Play("expect shown Tick0");
  turn(180);
  Play("expect not shown Tick0");
}

TEST_F(ThroneAndDockTest, TheDockClockTellsTheLocalTime) {
  Play("level 8.1");
  const Moment now = Clock::LocalNow();
  // Rounding up to the next midnight before adding 15:45 puts the target ahead of the present
  // moment at whatever hour the test runs.
  const auto target = std::chrono::ceil<std::chrono::days>(now) + std::chrono::hours(15) + std::chrono::minutes(45);
  Clock::Skip(std::chrono::duration<double>(target - now).count());
  Play("wait 1.1");
  // Angles grow against the clock. At 15:45 the hour hand has gone 3.75 times 30, or 112.5
  // degrees, and the minute hand 270, which reads as 90.
  EXPECT_NEAR(Driver::Object("DockClock/Hours")->Angle(), 360 - 112.5, 0.01);
  EXPECT_NEAR(Driver::Object("DockClock/Minutes")->Angle(), 90, 0.01);
}

}  // namespace
