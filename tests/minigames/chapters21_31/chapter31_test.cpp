// The rules of the guardian's puzzles that their walkthroughs do not show.
#include <map>
#include <queue>
#include <set>

#include "level/zones/zoom_zone_controller.h"
#include "minigames/chapters21_31/chapter31/crossbow.h"
#include "minigames/chapters21_31/chapter31/diamond_slots.h"
#include "minigames/chapters21_31/chapter31/lid_ring.h"
#include "minigames/puzzle_ending_test.h"
#include "scene/input/input_manager.h"

namespace {

class GuardianTest : public PuzzleEndingTest {};

// A bolt strikes only strictly inside the hoop, and the hit fires no exit of its own; winding again takes longer
// than a second, during which a press fires nothing and the clock hangs still.
TEST_F(GuardianTest, ABoltStrikesOnlyInsideTheHoopAndWindingAgainHoldsTheClock) {
  struct Shot {
    float x;
    bool hits;
  };
  std::vector<std::string> reactions;
  for (const Shot shot : {Shot{-11, false}, Shot{-9.7f, false}, Shot{-10.35f, true}}) {
    SCOPED_TRACE(shot.x);
    Trace::Watch({});
    reactions.clear();
    game.Quit();
    Play("level 31.1 \n tap Cover \n until shown Bolt \n tap Bolt \n drag Bar/Bolt Stand \n until shown Clock");
    const auto crossbow = The<Crossbow_31_1>("Crossbow");
    const Ref<SceneObject> clock = Object("Clock");
    Trace::Watch([&](std::string_view kind, std::string_view what) {
      if (kind == "reaction") reactions.emplace_back(what);
    });
    clock->SetPosition(Vec3(shot.x, 2, clock->Position().z));
    crossbow->MouseDown(Vec3(0));
    EXPECT_EQ(crossbow->IsFinished(), shot.hits);
    if (shot.hits) {
      Play("wait 0.1");
      EXPECT_FALSE(clock->IsActiveSelf());
      EXPECT_EQ(reactions, (std::vector<std::string>{"ShootCrossbow", "Clock caught", "Room solved"}));
      continue;
    }
    Play("wait 1.2");
    crossbow->MouseDown(Vec3(0));
    EXPECT_TRUE(crossbow->IsReloading());
    EXPECT_EQ(clock->Position().x, shot.x);
    EXPECT_EQ(reactions, std::vector<std::string>{"ShootCrossbow"});
    Play("wait 0.4");
    EXPECT_FALSE(crossbow->IsReloading());
    EXPECT_NE(clock->Position().x, shot.x);
  }
}

// Whether every pair holds two of its own, with `at` the diamond's number on each spot.
bool IsSet(const DiamondController_31_4& diamonds, const std::map<const SceneObject*, int>& at) {
  return std::ranges::all_of(diamonds.Symbols(), [&](const DiamondController_31_4::Slot& slot) {
    return std::ranges::all_of(std::array{slot.up.Pointer(), slot.down.Pointer()}, [&](const SceneObject* spot) {
      const int id = at.at(spot);
      return id == slot.upID || id == slot.downID;
    });
  });
}

// As the case is laid out, it is not yet set, and trading diamonds two at a time sets it.
TEST_F(GuardianTest, TheCaseStartsUnsetAndTradesSetIt) {
  Open("31.4", "Diamonds");
  const auto& diamonds = *The<DiamondController_31_4>("DiamondsGame");
  std::vector<const SceneObject*> spots;
  std::map<const SceneObject*, int> start;
  for (const auto& slot : diamonds.Symbols()) {
    for (const Ref<SceneObject> spot : {slot.up, slot.down}) {
      const auto diamond = diamonds.DiamondAt(spot);
      ASSERT_TRUE(diamond) << spot->name << " holds no diamond";
      spots.push_back(spot.Pointer());
      start[spot.Pointer()] = diamond->getID();
    }
  }
  EXPECT_FALSE(IsSet(diamonds, start));
  std::set<std::map<const SceneObject*, int>> seen{start};
  std::queue<std::map<const SceneObject*, int>> open;
  open.push(start);
  bool solved = false;
  while (!open.empty() && !solved) {
    const auto board = open.front();
    open.pop();
    for (size_t a = 0; a < spots.size() && !solved; ++a) {
      for (size_t b = a + 1; b < spots.size(); ++b) {
        auto next = board;
        std::swap(next[spots[a]], next[spots[b]]);
        if (IsSet(diamonds, next)) solved = true;
        if (seen.insert(next).second) open.push(next);
      }
    }
  }
  EXPECT_TRUE(solved);
}

// Dragged over two in turn, a diamond sends the first to its own socket and the second to the first one's, and settles
// in the second one's.
TEST_F(GuardianTest, ADiamondDraggedOverTwoSendsEachToTheSocketBefore) {
  Open("31.4", "Diamonds");
  const auto expectOn = [](std::string_view gem, std::string_view spot) {
    EXPECT_NEAR(Distance2D(Object(gem)->Position(), Object(spot)->Position()), 0, 1e-4f) << gem << " on " << spot;
  };
  Play("press Gem20 \n move Up1 0.3 \n wait 0.3 \n move Up2 0.3 \n wait 0.3 \n release \n wait 0.5");
  expectOn("Gem00", "Up0");
  expectOn("Gem30", "Up1");
  expectOn("Gem20", "Up2");
}

// The case as its walkthrough leaves it before the last move: only the diamonds in sockets Down1 and Up3 are amiss.
constexpr std::string_view kNearlySet =
    "drag Gem20 Gem00 \n drag Gem01 Gem31 \n drag Gem01 Gem11 \n drag Gem20 Gem30 \n drag Gem30 Gem11 \n"
    "drag Gem31 Gem21 \n press Gem30 \n move Down1+0,1.25 0.3 \n move Up3+0,-1.25 0.6 \n move Up3 0.05";

// A diamond sliding home cannot be taken up, nor sent on by one dragged over it.
TEST_F(GuardianTest, ASlidingDiamondIsNeitherTakenNorSentOn) {
  Open("31.4", "Diamonds");
  Play(
      "press Gem20 \n move Up1 0.05 \n move Up0+1.5,0 0.1 \n release \n press Gem20 \n"
      "expect not reaction pressDiamond \n release \n wait 0.5");
  EXPECT_NEAR(Distance2D(Object("Gem00")->Position(), Object("Up0")->Position()), 0, 1e-4f);
  EXPECT_NEAR(Distance2D(Object("Gem20")->Position(), Object("Up1")->Position()), 0, 1e-4f);
}

// Held over its socket, the last diamond sets the case, yet nothing is judged until it is let go.
TEST_F(GuardianTest, TheCaseIsNotJudgedWhileADiamondIsHeld) {
  Open("31.4", "Diamonds");
  WatchEnding();
  Play(kNearlySet);
  Play("wait 0.5");
  EXPECT_THAT(ending, testing::IsEmpty());
  Play("release \n wait 0.5");
  EXPECT_EQ(ending, Steps{"finish"});
}

// The last diamond is let go far from its socket just after the one it sent away began to slide, and the player asks
// all the while to close the case: it stays open until both have settled, and the win is counted.
TEST_F(GuardianTest, TheCaseStaysOpenUntilTheLastDiamondSettles) {
  Open("31.4", "Diamonds");
  WatchEnding();
  Play(kNearlySet);
  Play("move Up3+1.2,1.4 0.1 \n release");
  const auto& diamonds = *The<DiamondController_31_4>("DiamondsGame");
  ZoomZoneController& zones = *ZoomZoneController::instance;
  bool shutOnASlide = false;
  game.WaitUntil(
      [&] {
        shutOnASlide |= !zones.isSomethingOpened() &&
                        std::ranges::any_of(diamonds.AllDiamonds(), [](auto diamond) { return diamond->isMoving(); });
        if (!zones.isMoving() && zones.isSomethingOpened()) InputManager::instance->SystemBackButton();
        return !zones.isSomethingOpened() && !zones.isMoving();
      },
      "the case to close");
  EXPECT_FALSE(shutOnASlide);
  EXPECT_EQ(ending, Steps{"finish"});
}

// A moon parks 1.95 beyond the ring and a sun 2.2, both at three quarters of their size; back in, each is whole again
// on the place it left.
TEST_F(GuardianTest, APushedPieceParksByItsKindAndComesBackWhole) {
  Open("31.5", "Hatch");
  struct Case {
    const char* piece;
    float reach;
  };
  for (const Case each : {Case{"Piece1", 1.95f}, Case{"Piece2", 2.2f}}) {
    SCOPED_TRACE(each.piece);
    const Ref<SceneObject> piece = Object(each.piece);
    const Vec3 home = piece->Position();
    Play(fmt::format("tap {} \n wait 0.3", each.piece));
    EXPECT_NEAR(Distance2D(piece->Position(), home), each.reach, 1e-3f);
    EXPECT_NEAR(piece->LocalScale().x, 0.75f, 1e-5f);
    Play(fmt::format("tap {} \n wait 0.3", each.piece));
    EXPECT_NEAR(Distance2D(piece->Position(), home), 0, 1e-3f);
    EXPECT_NEAR(piece->LocalScale().x, 1, 1e-5f);
  }
}

// A moon parked beyond the ring bars the moon that the ring brings round to it, both ways, and fires nothing; a sun
// is not barred by a moon.
TEST_F(GuardianTest, APieceParkedBeyondTheRingBarsOnlyItsOwnKind) {
  Open("31.5", "Hatch");
  Play("tap Piece1 \n tap On \n tap On \n wait 0.3");
  const auto one = The<PoklopacPiece_31_5>("Piece1"), three = The<PoklopacPiece_31_5>("Piece3");
  EXPECT_FLOAT_EQ(one->customAngle, three->customAngle);
  const Vec3 at = Object("Piece3")->Position();
  Play("tap Piece3 \n expect not reaction movePiece \n tap Piece1 \n expect not reaction movePiece \n wait 0.3");
  EXPECT_TRUE(three->onPlace);
  EXPECT_FALSE(one->onPlace);
  EXPECT_EQ(Object("Piece3")->Position(), at);
  // Two more turns bring a sun under the parked moon.
  Play("tap On \n tap On \n tap Piece1 \n expect reaction movePiece \n wait 0.3");
  EXPECT_TRUE(one->onPlace);
}

// Bearings are compared as plain numbers: 359 and 1 lie apart.
TEST_F(GuardianTest, BearingsNearlyAlikeBarAndNoneWrapRound) {
  Open("31.5", "Hatch");
  const auto lid = The<PoklopacController_31_5>("HatchGame");
  const auto one = The<PoklopacPiece_31_5>("Piece1"), three = The<PoklopacPiece_31_5>("Piece3");
  one->onPlace = false;
  struct Case {
    float parked, onRing;
    bool free;
  };
  for (const Case each : {Case{112.5f, 112.5f, false}, Case{112.5f, 115.4f, false}, Case{112.5f, 115.5f, true},
                          Case{359, 1, true}, Case{1, 359, true}}) {
    one->customAngle = each.parked;
    three->customAngle = each.onRing;
    EXPECT_EQ(lid->canMove(three), each.free) << each.parked << " and " << each.onRing;
    EXPECT_EQ(lid->canMove(one), each.free) << each.parked << " and " << each.onRing;
  }
}

// A skip puts the solved picture in place of the pieces.
TEST_F(GuardianTest, ASkipShowsTheSolvedPictureInPlaceOfThePieces) {
  struct Case {
    const char *level, *zone;
    std::vector<const char*> hidden;
    const char* shown;
  };
  for (const Case& each : {Case{"31.4", "Diamonds", {"Gems"}, "GemsSolved"},
                           Case{"31.5", "Hatch", {"Piece1", "Piece2", "Piece3", "Piece4"}, "LidSolved"}}) {
    SCOPED_TRACE(each.level);
    Open(each.level, each.zone);
    std::vector<Ref<SceneObject>> hidden;
    for (const char* name : each.hidden) hidden.push_back(Object(name));
    Skip();
    Play("wait 0.5");
    for (const Ref<SceneObject> piece : hidden) EXPECT_FALSE(piece->IsActiveSelf()) << piece->name;
    EXPECT_TRUE(Object(each.shown)->IsActive());
  }
}

}  // namespace
