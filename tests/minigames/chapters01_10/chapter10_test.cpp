// The rules of the desert's puzzles that their walkthroughs do not show.
#include "level/hints/hint_manager.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/chapters01_10/chapter10/paper_spots.h"
#include "minigames/chapters01_10/chapter10/sand_bottles.h"
#include "minigames/chapters01_10/chapter10/time_rings.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/reactions/reaction_controller.h"
#include "support/game_test.h"

namespace {

// Checks the sand bottles, paper puzzles, time rings and tomb lines by setting pieces or calling
// controllers directly and then letting a small gesture or a short wait bring out the result. Pour
// feeds the jar grain by grain, and OpenCamel brings out the shapes before a test handles them.
// Positions are mostly read through Local, relative to the parent, so the expected numbers do not
// depend on where the zone lies.
class DesertTest : public GameTest {
 protected:
  /// Goes straight to the puzzle, past whatever bars it in the room.
  void Open(const std::string& level, const std::string& zone) {
    Play("level " + level);
    The<ZoomZoneClickObject>("Zones/" + zone)->ForceOpenZoomZone();
    Play("ready");
  }
  void OpenCamel() {
    Open("10.2", "PaperCamel");
    The<FishCamelPuzzleController_10_2>("PaperCamelGame")->ActivateAllPieces();
    Play("wait 0.1");
  }
  void Pour(std::initializer_list<bool> grains) {
    for (const bool dark : grains) {
      The<Bocica_10_1>("Jar")->AddPesak(dark);
      // Gives the sand time to reach its new level before the next grain or a check.
      Play("wait 0.4");
    }
  }
  static Vec3 Local(std::string_view name) { return Driver::Object(name)->LocalPosition(); }
};

TEST_F(DesertTest, AWrongGrainEmptiesTheBottle) {
  Open("10.1", "Sand");
  // The bottle takes dark and light in turn, beginning with dark. Three right grains bring the
  // level to -2.96. A dark one in fourth place is wrong and drops it to the empty level of -6.5,
  // after which the next dark grain counts as the first again and lifts it to -5.14.
  Pour({true, false, true});
  EXPECT_FLOAT_EQ(Local("SandLevel").y, -2.96f);
  Pour({true});
  EXPECT_FLOAT_EQ(Local("SandLevel").y, -6.5f);
  Pour({true});
  EXPECT_FLOAT_EQ(Local("SandLevel").y, -5.14f);
}

TEST_F(DesertTest, TheNextBottleGlidesAllTheWayFromItsShelf) {
  Open("10.1", "Sand");
  // Read before pouring, since the spare is gone from its shelf by the time the jar is compared
  // with it.
  const Vec3 shelf = Local("Spare0");
  Pour({true, false, true, false});
  Play("until not shown Spare0");
  // The jar must start its glide near the shelf. Half a second later it has to be at its working
  // place and ready to be dragged.
  EXPECT_LT(Distance(Local("Jar"), shelf), 0.3f);
  Play("wait 0.5");
  EXPECT_EQ(Local("Jar"), Vec3(0, -3, 0));
  EXPECT_TRUE(The<Bocica_10_1>("Jar")->canDrag());
}

TEST_F(DesertTest, ASkipHandsOutOnlyTheBottlesNotYetFilled) {
  Open("10.1", "Sand");
  Pour({true, false, true, false});
  // Starts the record anew, so that nothing logged while the first bottle was being filled counts
  // against the skip.
  game.BeginGesture();
  HintManager::instance->SkipMiniGameClicked();
  Play("wait 1.6 \n expect not log 'Bottle0 collected' \n expect not shown Jar/Dots");
  Play("expect log 'Bottle1 collected' \n expect log 'Bottle2 collected'");
}

TEST_F(DesertTest, PiecesThatOverlapInsideTheOutlineMakeNoFish) {
  Open("10.2", "PaperFish");
  // The places of the seven scraps in the finished fish, indexed by scrap. Scrap2 belongs at
  // (-0.62, 0).
  const Vec2 places[] = {{0.83f, 0.83f},   {0.83f, -0.83f}, {-0.62f, 0},     {-0.42f, 1.04f},
                         {-0.42f, -1.04f}, {-1.88f, 0.62f}, {-2.08f, -0.62f}};
  for (int i = 0; i < std::ssize(places); ++i) {
    const auto piece = Driver::Object(fmt::format("Scrap{}", i));
    piece->SetLocalPosition(Vec3(places[i], 0));
    piece->SetLocalAngle(0);
  }
  // The other six scraps already lie right. At x 0.3 Scrap2 is 0.92 too far right and covers its
  // neighbours, and at -3.5 it sticks out of the outline. Dropped on -0.62 it fills the last gap
  // and ends the game.
  Play("drag Scrap2+0,0 Outline+0.3,0 \n wait 0.1 \n expect shown PaperFishGame");
  Play("drag Scrap2+0,0 Outline+-3.5,0 \n wait 0.1 \n expect shown PaperFishGame");
  Play("drag Scrap2+0,0 Outline+-0.62,0 \n wait 0.1 \n expect not shown PaperFishGame");
}

TEST_F(DesertTest, AShapeSnapsOnlyWhenNearAndTurnedRight) {
  OpenCamel();
  const auto hump = The<FishCamelPuzzlePiece_10_2>("Shape4");
  // Half a unit is near enough, but the shape is still turned wrongly. The tap turns it, and it
  // then counts as placed without another drag. A drop 0.9 away is too far.
  Play("drag Shape4+0,0 Place4+0.5,0 \n wait 0.1");
  EXPECT_FALSE(hump->isOnPlace());
  Play("tap Shape4+0,0 \n wait 0.5");
  EXPECT_TRUE(hump->isOnPlace());
  Play("drag Shape4+0,0 Place4+0,-0.9 \n wait 0.1");
  EXPECT_FALSE(hump->isOnPlace());
}

TEST_F(DesertTest, ASkipDuringATurnLeavesZonesClosable) {
  OpenCamel();
  Play("tap Shape4+0,0");
  // The turn holds the zone open through a flag on the shared controller. A skip that left it set
  // would keep zones from closing after the game is gone.
  ASSERT_TRUE(ZoomZoneController::instance->blockClosingZoomZone);
  HintManager::instance->SkipMiniGameClicked();
  EXPECT_FALSE(ZoomZoneController::instance->blockClosingZoomZone);
}

TEST_F(DesertTest, TheRingsTravelOnlyInLineAndOnlyToTheOtherTime) {
  Open("10.4", "Dial");
  const auto letGoAt = [&](std::array<float, 3> angles) {
    for (int ring = 0; ring < 3; ++ring) Driver::Object(fmt::format("Ring{}", ring))->SetLocalAngle(angles[ring]);
    // Setting the angles tells the puzzle nothing, so a tap on Ring0 supplies the release that
    // makes it look.
    Play("tap Ring0+0.8,0 \n wait 0.1");
    return !game.Holds("shown DialGame");
  };
  // The rings near 300 are in line but do not travel, 110 and 130 are too far apart, and 151 is in
  // line at neither time. The last set lies within 7 degrees, around 120, and wins. It has to come
  // last because it closes the game.
  EXPECT_FALSE(letGoAt({300, 305, 296}));
  EXPECT_FALSE(letGoAt({110, 110, 130}));
  EXPECT_FALSE(letGoAt({151, 151, 151}));
  EXPECT_TRUE(letGoAt({120, 118, 125}));
  Play("expect reaction TravelToFuture");
}

TEST_F(DesertTest, ToPastAlternatesUntilItsListenerIsDestroyed) {
  Play("level 10.4");
  std::vector<std::string> heard;
  const Ref<ReactionController> bus = ReactionController::instance;
  bus->hint.Add(Driver::Object("Room").Pointer(), [&](const std::string& id, CompletionType) {
    if (id.starts_with("Travel")) heard.push_back(id);
  });
  // Three raises lead to two journeys in the expected list, so not every completion type makes
  // one.
  for (const auto type : {CompletionType::Normal, CompletionType::Simulation, CompletionType::Undone}) {
    bus->hint.Raise("toPast", type);
  }
  // The raise after this must add nothing to the list, which shows that the listener went with its
  // object.
  Driver::Object("Times")->DestroyNow();
  bus->hint.Raise("toPast", CompletionType::Normal);
  EXPECT_THAT(heard, testing::ElementsAre("TravelToPast", "TravelToFuture"));
}

TEST_F(DesertTest, TheLineCanBeTakenBackButNotRunTwiceAlongAGroove) {
  Open("10.5", "Tomb");
  const auto segments = [] { return Driver::Object("Strokes")->ChildCount(); };
  const auto isLatched = [] { return Local("Latch3/Half0").y < 0.3f; };
  // Of the two segments one lies in the groove from Stud0 to Stud1, and the other still follows
  // the finger. Going back to Stud0 takes up the first and opens the latch again.
  Play("press Stud0 \n move Stud1 0.2 \n move Stud2 0.2");
  EXPECT_EQ(segments(), 2) << "no groove leads on from the second stud";
  EXPECT_TRUE(isLatched());
  Play("move Stud0 0.3 \n wait 0.2");
  EXPECT_EQ(segments(), 1);
  EXPECT_FALSE(isLatched());

  // The line may come round to the stud it started from. What ends it is the next move to Stud1,
  // along a groove already used, and that clears the segments and the latch.
  Play("move Stud1 0.2 \n move Stud6 0.2 \n move Stud5 0.2 \n move Stud0 0.2 \n expect not reaction EndLine");
  Play("move Stud1 0.2 \n wait 0.2 \n expect reaction EndLine \n release");
  EXPECT_EQ(segments(), 0);
  EXPECT_FALSE(isLatched());

  Play("drag Stud0 Stud1 \n wait 0.3 \n expect reaction EndLine \n expect shown TombGame");
  EXPECT_FALSE(isLatched());
}

}  // namespace
