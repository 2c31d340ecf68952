// The rules of the dwarven factory's puzzles that their walkthroughs do not show.
#include "minigames/chapters01_10/chapter04/broken_swords.h"
#include "minigames/chapters01_10/chapter04/padlock.h"
#include "minigames/chapters01_10/chapter04/torn_paper.h"
#include "minigames/puzzle_ending_test.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_object.h"

namespace {

class FactoryTest : public PuzzleEndingTest {
 protected:
  /// The drawing, with rules other than its level's.
  void OpenPaper(int rotateOnClickAngle, bool connectOnRelese) {
    Play("level 4.4");
    // The rules are set before the zone is opened, so the sheet is still hidden and has to be
    // looked up with hidden objects included.
    const auto paper = Driver::Object("Zones/Paper")->GetBelow<PuzzleController_4_4>(Hidden::Include);
    paper->rotateOnClickAngle = rotateOnClickAngle;
    paper->connectOnRelese = connectOnRelese;
    OpenZone("Paper");
  }
  /// Moves a scrap, not by a finger, until its connector lies on that of its neighbour.
  void Touch(int scrap, int neighbour) {
    const auto object = Driver::Object(fmt::format("Scrap{}", scrap));
    // Adding the gap between the two facing connectors to the scrap's own position brings them
    // together exactly, whatever the scrap's shape.
    object->SetPosition(object->Position() + PlaceOf(fmt::format("Scrap{}/To{}", neighbour, scrap)) -
                        PlaceOf(fmt::format("Scrap{}/To{}", scrap, neighbour)));
    // Gives the game a few frames to notice the contact.
    game.Wait(0.1);
  }
  static int GroupSize(std::string_view scrap) { return The<PuzzlePiece_4_4>(scrap)->ConnectedPiecesCount(); }
  static Vec3 PlaceOf(std::string_view name) { return Driver::Object(name)->Position(); }
};

TEST_F(FactoryTest, ScrapsJoinOnlyWhenOneIsHeldAndBothAreTurnedAlike) {
  OpenPaper(90, false);
  // Nothing is held here, so the contact alone must not join the two. A group of 1 is a scrap by
  // itself.
  Touch(3, 0);
  EXPECT_EQ(GroupSize("Scrap0"), 1);

  // One tap turns Scrap1 by 90 degrees, and the long press then holds it without turning it again.
  // Held but turned differently from Scrap2, it must not join.
  Play("tap Scrap1 \n press Scrap1 \n wait 0.3");
  Touch(1, 2);
  Play("release");
  EXPECT_EQ(GroupSize("Scrap1"), 1);

  // Three more taps make 4 x 90 = 360, so both scraps are turned alike and the same contact now
  // joins them.
  Play("tap Scrap1 Scrap1 Scrap1 \n press Scrap1 \n wait 0.3");
  Touch(1, 2);
  Play("release");
  EXPECT_EQ(GroupSize("Scrap1"), 2);

  const Vec3 gap = PlaceOf("Scrap2") - PlaceOf("Scrap1");
  Play("drag Scrap2 Scrap2+1,1");
  EXPECT_LT(Distance(PlaceOf("Scrap2") - PlaceOf("Scrap1"), gap), 0.001) << "a member drags its whole group";
}

TEST_F(FactoryTest, ScrapsThatTurnClockwiseComeRoundInFourTapsToo) {
  OpenPaper(-90, false);
  // The step counts up even though the angle goes down: step 3 is -270 degrees, the same as 90.
  // The fourth tap must wrap to 0, the only step that counts as correct.
  for (const int step : {1, 2, 3, 0}) {
    Play("tap Scrap1");
    EXPECT_EQ(The<PuzzlePiece_4_4>("Scrap1")->currentRotationStep, step);
    EXPECT_NEAR(AngleDelta(Driver::Object("Scrap1")->Angle(), -90.0f * step), 0, 0.001);
    EXPECT_EQ(The<PuzzlePiece_4_4>("Scrap1")->isCorrectRotation(), step == 0);
  }
}

TEST_F(FactoryTest, APairThatAnotherReplacedBeforeTheReleaseCanStillJoin) {
  OpenPaper(0, true);
  Play("press Scrap1");
  // Scrap1 meets Scrap0 and then moves on to Scrap2 in the same press. With connectOnRelese set
  // nothing joins before the release, and then only the later pair does.
  Touch(1, 0);
  Touch(1, 2);
  EXPECT_EQ(GroupSize("Scrap1"), 1);
  Play("release");
  EXPECT_EQ(GroupSize("Scrap2"), 2);

  Play("press Scrap0");
  // The pair given up earlier must be able to meet again. Scrap1 already belongs to Scrap2, so
  // joining it makes a group of 3.
  Touch(0, 1);
  Play("release");
  EXPECT_EQ(GroupSize("Scrap0"), 3);
}

TEST_F(FactoryTest, AScrapLetGoNearItsPlaceJoinsButNotOneAScrapsWidthAway) {
  OpenPaper(0, false);
  Play("drag Scrap1 Scrap0+3.35,0.01");
  EXPECT_EQ(GroupSize("Scrap1"), 1);
  // This drop is 0.75 nearer to Scrap0 than the one before and is close enough to join without the
  // connectors meeting exactly.
  Play("drag Scrap1 Scrap0+2.6,-0.34");
  EXPECT_EQ(GroupSize("Scrap1"), 2) << "a finger need not find the tear to the width of a line";
}

TEST_F(FactoryTest, TheWholeSheetLandsExactlyBeforeThePuzzleFinishes) {
  OpenPaper(0, false);
  const auto last = The<PuzzlePiece_4_4>("Scrap5");
  // Each neighbour is already part of the sheet when its scrap arrives, so one group grows from
  // Scrap0 and Scrap5 completes it.
  for (const auto& [scrap, neighbour] : {std::pair{3, 0}, {1, 0}, {4, 1}, {2, 1}, {5, 2}}) {
    Play(fmt::format("press Scrap{}", scrap));
    Touch(scrap, neighbour);
    Play("release");
  }
  Play("expect event minigame_progress \n expect shown PaperGame \n until reaction Minigame4_4_Exit_Win");
  Play("expect not shown PaperGame \n expect not reaction Minigame4_4_Exit");
  // Compared without tolerance: the sheet has to be put exactly on its final place, not just end
  // its glide close to it.
  EXPECT_EQ(last->object->LocalPosition(), last->finalLocalPosition);
}

TEST_F(FactoryTest, APadlockWheelTurnsAloneAndKeepsItsZoneOpenAndItsFacesInPlace) {
  Open("4.4", "Padlock");
  const Vec3 window = PlaceOf("Wheel0/Face0");
  Play("tap Wheel0");
  EXPECT_TRUE(InputManager::instance->IsMiniGameAnimationInProgress());
  // Wheel0 is still turning, so the press on Wheel1 must be ignored and its number stays 0.
  Play("press Wheel1 \n release \n ready \n expect field Wheel1 KatanacBroj_4_4.currentNumber 0");
  // Nine more taps after the first make ten, which brings the number round to 0 and the first face
  // back to the window.
  for (int turn = 1; turn < 10; ++turn) Play("tap Wheel0");
  Play("ready \n expect field Wheel0 KatanacBroj_4_4.currentNumber 0");
  EXPECT_NEAR(PlaceOf("Wheel0/Face0").x, window.x, 0.001);
  EXPECT_FLOAT_EQ(The<ReactionObject>("Pieces/Shackle")->reactionEvents[0].soundVolume, 0.15f);
}

TEST_F(FactoryTest, AShardSnapsOnlyNearItsOwnHollow) {
  Open("4.4", "Swords");
  const auto shard = The<PuzzleSwordPiece_4_4>("Shard4");
  // Another shard's hollow never counts, and 0.8 beside its own is too far. The drop at 0.7 below
  // does snap, so the limit lies between the two.
  for (const char* miss : {"Hollow1", "Hollow4+0.8,0"}) {
    game.Drag("Shard4", miss);
    EXPECT_FALSE(shard->onPlace()) << miss;
  }
  Play("drag Shard4 8,0");
  // The drag asks for 8 but the shard is held at 5 from the middle, so it cannot be lost off the
  // side.
  EXPECT_NEAR(PlaceOf("Shard4").x - PlaceOf("SwordsGame").x, 5, 0.001);
  Play("drag Shard4 Hollow4+0.7,0");
  EXPECT_TRUE(shard->onPlace());
  EXPECT_LT(Distance(PlaceOf("Shard4"), PlaceOf("Hollow4")), 0.001);
}

TEST_F(FactoryTest, OnlyATapOnANeighbourOfTheFreePlaceMovesATriangle) {
  Open("4.5", "Helmets");
  const Vec3 free = PlaceOf("Free"), near = PlaceOf("Tile1");
  Play("tap Tile3 \n expect not reaction triangleClick");
  // Tile1 does lie next to the free place, but a drag is no tap. The tap that follows swaps the
  // tile with the Free marker.
  Play("drag Tile1 Free \n expect not reaction triangleClick");
  Play("tap Tile1 \n ready");
  EXPECT_LT(Distance(PlaceOf("Tile1"), free), 0.001);
  EXPECT_LT(Distance(PlaceOf("Free"), near), 0.001);
}

TEST_F(FactoryTest, TheTubsOfTheOreWheelStayUpright) {
  Play("level 4.3 \n tap Crank \n drag Bar/Crank Hub \n until shown Gem \n wait 0.2");
  // The wheel is caught at half a turn, where a tub fixed rigidly to it would hang upside down.
  EXPECT_NEAR(Driver::Object("Hub/Wheel")->Angle(), 180, 0.1);
  EXPECT_NEAR(AngleDelta(Driver::Object("Tub0")->Angle(), 0), 0, 0.1);
}

}  // namespace
