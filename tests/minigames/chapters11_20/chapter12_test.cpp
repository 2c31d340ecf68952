// The rules of the town market's puzzles that their walkthroughs do not show.
#include "level/zones/zoom_zone_controller.h"
#include "minigames/chapters11_20/chapter12/apples.h"
#include "minigames/chapters11_20/chapter12/diamonds.h"
#include "minigames/chapters11_20/chapter12/flags.h"
#include "minigames/chapters11_20/chapter12/scale.h"
#include "minigames/chapters11_20/chapter12/tetris.h"
#include "minigames/puzzle_ending_test.h"
#include "ui/effects/fade_in_out.h"

namespace {

class TownMarketTest : public PuzzleEndingTest {};

TEST_F(TownMarketTest, TheApplesGoInThreeRoundsAndBarTheSackTillThen) {
  Play("level 12.1");
  // The sack lies under the heap: a tap on it takes the top apples.
  Play("tap Cover \n expect reaction \"Apples tapped\" \n expect not reaction \"Cover tapped\" \n wait 0.5");
  Play("expect not shown Top0 \n expect shown Middle0 \n expect shown Bottom0");
  const Ref<JabukeController_12_1> heap = The<JabukeController_12_1>("Apples");
  // An apple that may not fade stays, and its round is used up all the same.
  The<FadeInOutSprite>("Middle1")->NoMoreFade();
  heap->ClickOnApples();
  Play("wait 0.5 \n expect not shown Middle0 \n expect shown Middle1 \n expect shown Bottom0");
  EXPECT_EQ(heap->index, 2);
  Play("tap Apples \n wait 0.5 \n expect not shown Bottom0");
  // The fourth call changes nothing.
  Play("tap Apples \n expect reaction \"Apples cleared\" \n wait 0.5 \n expect shown Middle1");
  EXPECT_EQ(heap->index, 3);
  Play("tap Cover \n expect reaction \"Cover tapped\"");
}

TEST_F(TownMarketTest, AHeapWithFewerGroupsStopsAtTheLast) {
  Play("level 12.1");
  const Ref<JabukeController_12_1> heap = The<JabukeController_12_1>("Apples");
  heap->allApples.resize(1);
  heap->ClickOnApples();
  heap->ClickOnApples();
  EXPECT_EQ(heap->index, 1);
  Play("wait 0.5 \n expect not shown Top0 \n expect shown Middle0");
}

TEST_F(TownMarketTest, APearlStringMovesOnlyFromAPearlAndByTheEndNearerIt) {
  Open("12.3", "Pearls");
  // A free socket takes nothing, and the finger draws no pearl after it.
  Play("press Cell0 \n move Cell1 \n release \n expect not reaction KuglicaMove");
  Play("expect field Cell1 Sprite.enabled false \n expect field Cell2 Sprite.enabled true");
  // The gold string's last pearl pulls at the back: its first pearl goes.
  Play("press Cell10 \n move Cell11 \n release \n expect reaction KuglicaMove");
  Play("expect field Cell11 Sprite.enabled true \n expect field Cell16 Sprite.enabled false");
  // Its middle pearl, now as near one end as the other, pulls nothing into a socket by neither end; by the first, it
  // pulls.
  Play("press Cell10 \n move Cell5 \n move Cell0 \n release");
  Play("expect field Cell5 Sprite.enabled false \n expect field Cell0 Sprite.enabled false");
  Play(
      "press Cell15 \n move Cell16 \n release \n expect field Cell16 Sprite.enabled true \n expect field Cell11 "
      "Sprite.enabled false");
}

TEST_F(TownMarketTest, EachStudCountsTheShapeOnTopAndEveryShapeMustCoverItsOwn) {
  Open("12.3", "Blocks");
  Play("drag ShapeA Stud0+1,-0.5 \n drag ShapeB Stud7+0.5,0");
  // The long shape, laid over the first column, takes two studs from the corner shape.
  Play("drag ShapeE Stud5 \n drag ShapeC Stud11+0,0.5 \n expect shown BlocksGame");
  EXPECT_EQ(The<TetrisPuzzlePiece_12_3>("ShapeA")->triggerCount, 2);
  EXPECT_EQ(The<TetrisPuzzlePiece_12_3>("ShapeE")->triggerCount, 2);
  Play("drag ShapeE Stud9 \n expect not shown BlocksGame");
}

TEST_F(TownMarketTest, AShapeStopsAtTheEdgeOfItsBox) {
  Open("12.3", "Blocks");
  const Ref<SceneObject> shape = Driver::Object("ShapeE");
  const Vec3 anchor = Driver::Object("BlocksGame")->Position();
  // Each way on its own: beyond the right and the bottom, it stands in the corner.
  Play("drag ShapeE ShapeE+3,-3.55");
  EXPECT_NEAR(shape->Position().x, anchor.x + 6, 1e-4);
  EXPECT_NEAR(shape->Position().y, anchor.y - 5, 1e-4);
}

class ScaleTest : public TownMarketTest {
 protected:
  void SetUp() override {
    TownMarketTest::SetUp();
    Open("12.4", "Scale");
  }
  static Ref<Teg_12_4> Weight(const std::string& name) { return The<Teg_12_4>(name); }
  /// How far above its rest place it stands.
  static float Lift(const std::string& name) {
    return Weight(name)->object->Position().y - Weight(name)->GetStartPos().y;
  }
};

TEST_F(ScaleTest, TapsLiftAWeightPutItBackMoveTheLiftAndSwapAcrossThePans) {
  Play("tap WeightL0+0,0.3");
  EXPECT_NEAR(Lift("WeightL0"), 1, 1e-4);
  Play("tap WeightL0+0,0.3 \n wait 0.4");
  EXPECT_NEAR(Lift("WeightL0"), 0, 1e-4);
  Play("tap WeightL0+0,0.3 \n tap WeightL1+0,0.3 \n wait 0.4");
  EXPECT_NEAR(Lift("WeightL0"), 0, 1e-4);
  EXPECT_NEAR(Lift("WeightL1"), 1, 1e-4);
  // Four for one leaves the left pan the heavier: the beam stays as it is.
  Play("tap WeightR0+0,0.3 \n expect not reaction MoveBalance \n wait 0.5");
  EXPECT_FALSE(Weight("WeightL1")->left);
  EXPECT_TRUE(Weight("WeightR0")->left);
  EXPECT_EQ(Weight("WeightR0")->object->Parent()->name, "LeftWeights");
  EXPECT_NEAR(Driver::Object("Beam")->LocalAngle(), 10, 1e-3);
  EXPECT_NEAR(WrapAngle(Driver::Object("Pointer")->LocalAngle()), 40, 0.5);
}

TEST_F(ScaleTest, ADraggedWeightLiftsOnlyAWeightOfTheOtherPanThatItHovers) {
  Play("press WeightL0+0,0.3 \n move WeightL1+0,0.3 \n wait 0.1");
  EXPECT_NEAR(Lift("WeightL1"), 0, 1e-4);
  Play("move WeightR0+0,0.3 \n wait 0.1");
  EXPECT_NEAR(Lift("WeightR0"), 1, 1e-4);
  Play("move WeightR2+0,0.3 \n wait 0.5");
  EXPECT_NEAR(Lift("WeightR0"), 0, 1e-4);
  EXPECT_NEAR(Lift("WeightR2"), 1, 1e-4);
  Play("move Beam \n wait 0.5 \n release \n wait 0.5");
  EXPECT_NEAR(Lift("WeightR2"), 0, 1e-4);
  EXPECT_NEAR(Lift("WeightL0"), 0, 1e-4);
  EXPECT_TRUE(Weight("WeightL0")->left);
}

TEST_F(ScaleTest, ClosingAsOneWeightStillGlidesHomeLeavesTheScalePlayable) {
  const Ref<Teg_12_4> first = Weight("WeightL0"), second = Weight("WeightL1");
  // A press takes the rest places anew, now that the zone stands open at its full size.
  Play("tap Stand");
  for (const auto& teg : {first, second}) {
    teg->object->SetPosition(teg->GetStartPos() + Vec3(0, 2, 0));
    teg->ReturnToStartPos();
    Play("wait 0.12");
  }
  // The first glide's end has freed the name that both glides block, so the zone lets itself be closed.
  ASSERT_TRUE(second->IsGliding());
  ASSERT_THAT(puzzle->blockingBugs, testing::IsEmpty());
  Play("key back \n wait 1 \n expect not shown ScaleGame");
  EXPECT_FALSE(second->IsGliding());
  OpenZone("Scale");
  Play("tap WeightL1+0,0.3");
  EXPECT_NEAR(Lift("WeightL1"), 1, 1e-4);
}

TEST_F(ScaleTest, ClosingWhileTheBeamWaitsOnAGlideTurnsItWhenTheScaleOpensAgain) {
  // The five is sent home as the eight moves on to the one; that glide ends first and frees the zone, while the swap's
  // glides still hold the beam's turn back.
  Play("press WeightL3+0,0.3 \n move WeightR3+0,0.3 \n wait 0.1 \n move WeightR0+0,0.3 \n wait 0.1 \n release");
  for (int frame = 0; frame < 30 && !puzzle->blockingBugs.empty(); ++frame) Play("wait 0.01");
  ASSERT_THAT(puzzle->blockingBugs, testing::IsEmpty());
  ASSERT_TRUE(Weight("WeightR0")->IsGliding());
  Play("key back \n wait 1 \n expect not shown ScaleGame");
  OpenZone("Scale");
  // Thirteen against nineteen: the beam tilts to the right pan, and the scale takes taps again.
  Play("wait 0.5");
  EXPECT_NEAR(WrapAngle(Driver::Object("Beam")->LocalAngle()), 350, 1e-3);
  Play("tap WeightL1+0,0.3");
  EXPECT_NEAR(Lift("WeightL1"), 1, 1e-4);
}

TEST_F(ScaleTest, ASkipWhileTheBeamTurnsLeavesItLevel) {
  // The eight for the one: the beam waits on the two weights' glides, then turns to the right pan.
  Play("tap WeightL3+0,0.3 \n tap WeightR0+0,0.3 \n wait 0.3");
  ASSERT_TRUE(puzzle->isAnimationActive);
  Skip();
  Play("wait 1 \n expect shown Balanced");
  EXPECT_NEAR(WrapAngle(Driver::Object("Beam")->LocalAngle()), 0, 1e-3);
  EXPECT_NEAR(WrapAngle(Driver::Object("PanL")->LocalAngle()), 0, 1e-3);
  EXPECT_NEAR(WrapAngle(Driver::Object("Pointer")->LocalAngle()), 0, 1e-3);
}

TEST_F(ScaleTest, AWeightLiftedByATapGoesHomeOnItsPanAfterTheViewHasMoved) {
  const Vec3 home = Weight("WeightL1")->object->LocalPosition();
  Play("tap WeightL1+0,0.3 \n key back \n wait 1 \n drag 2,-1 -5,-1 \n wait 1");
  OpenZone("Scale");
  Play("tap WeightL1+0,0.3 \n wait 0.5");
  EXPECT_NEAR(Distance2D(Weight("WeightL1")->object->LocalPosition(), home), 0, 1e-3);
}

TEST_F(TownMarketTest, TheFlagsFollowTheHandleAlongItsSlotAndGreetOnlyWhenLetGoUp) {
  Open("12.4", "Flags");
  const Ref<ZastaviceRotate_12_4> handle = The<ZastaviceRotate_12_4>("Handle");
  const Ref<SceneObject> flags = Driver::Object("Pennants");
  const Vec3 middle = handle->object->LocalPosition();
  Play("drag Wall Wall+3,0");
  EXPECT_EQ(handle->object->LocalPosition(), middle);
  // Up and down count for nothing; the far end of the slot is the last sample but one.
  Play("drag Handle Handle+-6,2");
  EXPECT_EQ(handle->CurrentIndex(), 0);
  EXPECT_NEAR(flags->LocalAngle(), 0, 1e-4);
  Play("drag Handle Handle+0,-1.5 \n expect shown FlagsGame");
  EXPECT_EQ(handle->CurrentIndex(), 0);
  Play("press Handle \n move Handle+9,0 \n wait 0.5 \n expect shown FlagsGame \n release \n wait 0.2");
  EXPECT_EQ(handle->CurrentIndex(), 99);
  EXPECT_NEAR(flags->LocalAngle(), 80, 1e-3);
  Play("expect not shown FlagsGame");
}

class DiamondsTest : public TownMarketTest {
 protected:
  void SetUp() override {
    TownMarketTest::SetUp();
    Open("12.5", "Diamonds");
  }
  static Ref<DiamondTable_12_5> Table(const std::string& colour) { return The<DiamondTable_12_5>("Table" + colour); }
  static const std::vector<Ref<DiamondTable_12_5>>& Slots() {
    return The<DiamondTablesController_12_5>("DiamondsGame")->Slots();
  }
};

TEST_F(DiamondsTest, OnlyTheMiddleTableTakesGemsOfItsColourAndAGemTwiceClearsTheChain) {
  Play("tap RedStray0 GreenL0 \n expect not reaction GemPress");
  Play("tap RedL0 \n expect reaction GemPress \n expect not reaction GemLink");
  // On the same half, two rows apart is too far; across the halves any length will do.
  Play("tap RedL2 \n expect not reaction GemPress \n tap RedR2 \n expect reaction GemLink");
  EXPECT_EQ(Table("Red")->patternList.size(), 2u);
  Play("tap RedR1 RedR2 \n wait 0.1");
  EXPECT_THAT(Table("Red")->patternList, testing::IsEmpty());
  EXPECT_EQ(Table("Red")->lineHolder->ChildCount(), 0);
  Play("expect field RedL0 Sprite.enabled false \n expect field RedR1 Sprite.enabled false");
}

TEST_F(DiamondsTest, EachPlaceOfAChainMayMatchForwardsOrMirrored) {
  Play("tap RedR2 RedL2 RedR1 RedL0");
  EXPECT_TRUE(Table("Red")->isFinished());
  Play("tap RedL0 \n expect not reaction GemPress \n tap ToLeft");
  // The green chain is R0, L0, L1, R2: its two middle gems in each other's places still solve it.
  Play("tap GreenR0 GreenL1 GreenL0 GreenR2 \n expect shown DiamondsGame");
  EXPECT_TRUE(Table("Green")->isFinished());
  EXPECT_FALSE(Table("Blue")->isFinished());
}

TEST_F(DiamondsTest, ASwitchBringsTheSideTableToTheMiddleOnTopAndRefusesAnotherTillItEnds) {
  ZoomZoneController& zones = *ZoomZoneController::instance;
  Play("tap ToLeft");
  EXPECT_TRUE(zones.blockClosingZoomZone);
  TapNow("ToRight");
  Play("wait 1");
  EXPECT_EQ(Slots()[0], Table("Red"));
  EXPECT_EQ(Slots()[1], Table("Green"));
  EXPECT_EQ(Slots()[2], Table("Blue"));
  EXPECT_EQ(Table("Green")->GetSpriteOrder(), 7);
  EXPECT_FALSE(zones.blockClosingZoomZone);
}

TEST_F(DiamondsTest, AFinishInMidSwitchLeavesTheZoneFreeToClose) {
  Play("tap ToRight");
  ASSERT_TRUE(ZoomZoneController::instance->blockClosingZoomZone);
  Skip();
  Play("wait 0.5");
  EXPECT_FALSE(ZoomZoneController::instance->blockClosingZoomZone);
  EXPECT_THAT(puzzle->blockingBugs, testing::Not(testing::Contains("ChangeTables")));
  Play("wait 2 \n expect not shown DiamondsGame \n expect not shown Closeup");
}

}  // namespace
