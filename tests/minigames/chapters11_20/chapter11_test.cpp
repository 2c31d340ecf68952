// The rules of the crystal mine's puzzles that their walkthroughs do not show.
#include "engine/core/random.h"
#include "minigames/chapters11_20/chapter11/aqueduct.h"
#include "minigames/chapters11_20/chapter11/bridge.h"
#include "minigames/chapters11_20/chapter11/mine_cart.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/puzzle_ending_test.h"

namespace {

// Tests the mine's handles, cart, scarabs, bridge, lion tiles and aqueduct, partly through
// scripted input and partly by calling the controllers. Count and Record listen to the trace from
// the moment they are called, so they must come before the action they observe. Recorded hands
// over what has been gathered and empties the list. Below the fixture, Lie, LiesOn and PieceOn
// compare pieces by their place in the world, so that a test can follow a piece through a trade.
class CrystalMineTest : public PuzzleEndingTest {
 protected:
  /// Counts the reactions of that id from now on.
  void Count(std::string id) {
    // The watcher outlives this call, so it keeps its own copy of the id.
    Trace::Watch([this, id](std::string_view kind, std::string_view line) {
      if (kind == "reaction" && line == id) ++fired;
    });
  }

  /// Keeps the ids of the reactions from now on, in order.
  void Record() {
    Trace::Watch([this](std::string_view kind, std::string_view line) {
      if (kind == "reaction") reactions.emplace_back(line);
    });
  }
  /// The ones kept since the last call.
  Steps Recorded() { return std::exchange(reactions, {}); }

  int fired = 0;
  Steps reactions;
};

TEST_F(CrystalMineTest, AWrongPullPutsEveryLampOutAndIsNotTheFirstPullOfANewTry) {
  Open("11.1", "Handles");
  // The right order is 1, 3, 2, 0. The lamps of the first two handles come on as they are pulled.
  Play("tap Handle1 Handle3 \n expect reaction minimove1 \n wait 0.4 \n expect shown Lit1 \n expect shown Lit3");
  // The first handle of the order, pulled where the third belongs, lights nothing.
  Play("tap Handle1 \n expect reaction minimove2 \n expect not shown Lit1 \n expect not shown Lit3");
  // Had the wrong pull of Handle1 also begun a new try, Handle3 would be the right second pull
  // now. It is refused, so the order starts again from nothing.
  Play("tap Handle3 \n expect reaction minimove2 \n expect not shown Lit3");
  Play("tap Handle1 Handle3 Handle2 \n wait 0.4 \n expect shown Lit2 \n expect shown HandlesGame");
  Play("tap Handle0 \n expect not shown HandlesGame");
}

TEST_F(CrystalMineTest, ADragOverAHandleIsNoPull) {
  Open("11.1", "Handles");
  // The press begins on the handle but travels 1.5 down, so it counts neither as a right pull nor
  // as a wrong one.
  Play("drag Handle1 Handle1+0,-1.5 \n expect not reaction minimove1 \n expect not reaction minimove2");
  Play("expect shown Rest1 \n expect not shown Pulled1 \n expect not shown Lit1");
}

TEST_F(CrystalMineTest, AHandleClosedInMidPullIsAtRestWhenItOpensAgain) {
  Open("11.1", "Handles");
  // The zone is closed while the handle is still down. The pull itself counts, so its lamp must be
  // lit when the zone opens again.
  Play("tap Handle1 \n expect shown Pulled1 \n key back \n wait 1 \n expect not shown HandlesGame");
  OpenZone("Handles");
  Play("expect shown Rest1 \n expect shown Lit1 \n expect not shown Pulled1");
}

TEST_F(CrystalMineTest, TheCartRollsOnceBothItsChocksAndItsLoadHaveSettled) {
  Play("level 11.2");
  const Ref<MineCart> cart = The<MineCart>("Cart");
  Count("Rock_Move");
  // Both at once: the load, which settles last, sends it off.
  cart->KlocneRemoved();
  cart->TeretDropped();
  // The load takes 2 seconds to settle and the chocks 1.5. At 1.95 the chocks are done and the
  // load is not, so the cart still stands; 0.1 seconds later it rolls.
  Play("wait 1.95");
  EXPECT_EQ(fired, 0);
  Play("wait 0.1");
  EXPECT_EQ(fired, 1);
  Play("wait 3");
  EXPECT_EQ(fired, 1);
  // Told again, it rolls again once that side has settled.
  cart->KlocneRemoved();
  Play("wait 1.45");
  EXPECT_EQ(fired, 1);
  Play("wait 0.1");
  EXPECT_EQ(fired, 2);
}

TEST_F(CrystalMineTest, TheCartWaitsForWhicheverSideSettlesLast) {
  Play("level 11.2");
  const Ref<MineCart> cart = The<MineCart>("Cart");
  Count("Rock_Move");
  cart->TeretDropped();
  // Much longer than the load needs, to show that it waits for the chocks and is remembered until
  // they go. The roll then comes 1.5 seconds after them.
  Play("wait 5");
  EXPECT_EQ(fired, 0) << "a load alone holds it";
  EXPECT_TRUE(cart->teretDropped);
  cart->KlocneRemoved();
  Play("wait 1.45");
  EXPECT_EQ(fired, 0);
  Play("wait 0.1");
  EXPECT_EQ(fired, 1);
}

/// A piece's place and angle in the world.
struct Lie {
  Vec3 at;
  float angle;
  bool operator==(const Lie& other) const {
    // AngleDelta compares round the circle, so 359.8 and 0.1 degrees count as 0.3 apart and thus
    // as equal.
    return Distance(at, other.at) < 0.01f && std::abs(AngleDelta(angle, other.angle)) < 0.5f;
  }
};
Lie LieOf(const std::string& piece) {
  const Ref<SceneObject> object = Driver::Object(piece);
  return {object->Position(), object->Angle()};
}

TEST_F(CrystalMineTest, TwoTapsOnOneScarabChooseItAndLetItGo) {
  Open("11.3", "Scarabs");
  const Lie before = LieOf("Scarab0");
  // A press is refused for half a second after each release.
  Play("tap Scarab0 \n expect reaction miniGameClick1 \n expect shown Chosen0 \n wait 0.6");
  Play("tap Scarab0 \n expect reaction miniGameClick2 \n expect not shown Chosen0 \n wait 1");
  EXPECT_EQ(LieOf("Scarab0"), before);
}

TEST_F(CrystalMineTest, ATapOnASecondScarabTradesPlacesAndAngles) {
  Open("11.3", "Scarabs");
  // Both are read before the trade, as afterwards each scarab is expected to have the other's
  // place and angle.
  const Lie first = LieOf("Scarab1"), second = LieOf("Scarab2");
  Play(
      "tap Scarab1 \n wait 0.6 \n tap Scarab2 \n expect reaction miniGameClick3 \n expect not shown Chosen1 \n wait 1");
  EXPECT_EQ(LieOf("Scarab1"), second);
  EXPECT_EQ(LieOf("Scarab2"), first);
}

TEST_F(CrystalMineTest, AScarabDroppedNearItsOwnHollowGoesBackAndMovesNoOther) {
  Open("11.3", "Scarabs");
  std::vector<Lie> before;
  for (int i = 0; i < 8; ++i) before.push_back(LieOf(fmt::format("Scarab{}", i)));
  // The drop is 0.5 from where Scarab3 lay. Although Scarab4 is chosen, this is no trade; it just
  // ends that choice.
  Play(
      "tap Scarab4 \n wait 0.6 \n drag Scarab3 Scarab3+0.4,0.3 \n expect not reaction miniGameClick3 \n expect not "
      "shown Chosen4 "
      "\n wait 1");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(LieOf(fmt::format("Scarab{}", i)), before[i]) << i;
}

TEST_F(CrystalMineTest, APressSoonAfterAMoveIsRefusedAndPutsTheNextOneOff) {
  Open("11.3", "Scarabs");
  // The refused press has a release of its own, which starts the half second anew. That is why the
  // tap 0.35 seconds later is refused too, and the one after a wait of 0.6 is taken.
  Play("tap Scarab1");
  TapNow("Scarab2");
  Play("expect not reaction miniGameClick3 \n wait 0.35");
  TapNow("Scarab2");
  Play("expect not reaction miniGameClick3 \n expect shown Chosen1 \n wait 0.6");
  TapNow("Scarab2");
  Play("expect reaction miniGameClick3");
}

bool LiesOn(const std::string& piece, const std::string& place) {
  return Distance(Driver::Object(piece)->Position(), Driver::Object(place)->Position()) < 0.05f;
}
/// The name of the piece, of those named `kind` and a number, that lies on the place.
std::string PieceOn(const std::string& kind, int count, const std::string& place) {
  // Pieces are looked up by where they lie, so a test need not know how they were dealt.
  for (int i = 0; i < count; ++i) {
    if (LiesOn(kind + std::to_string(i), place)) return kind + std::to_string(i);
  }
  // Marks the test as failed without stopping it, so the caller goes on with an empty name.
  ADD_FAILURE() << "nothing lies on " << place;
  return {};
}

TEST_F(CrystalMineTest, TheBridgeTakesNoTouchUntilTheRopeHoldsIt) {
  Open("11.4", "Bridge");
  const std::string first = PieceOn("Plank", 9, "Place0"), second = PieceOn("Plank", 9, "Place1");
  // The loose bridge sways, so a plank's lie is measured on the bridge.
  const float angle = Driver::Object(second)->LocalAngle();
  // A drag and a tap are both tried, since one would trade planks and the other would turn one.
  Play("drag " + first + " Place2 \n tap " + second +
       " \n wait 1 \n expect not reaction moveTile1 \n expect not reaction rotateTile");
  EXPECT_TRUE(LiesOn(first, "Place0"));
  EXPECT_TRUE(LiesOn(second, "Place1"));
  EXPECT_NEAR(AngleDelta(Driver::Object(second)->LocalAngle(), angle), 0, 0.5f);
}

TEST_F(CrystalMineTest, APlankDraggedAlongTheBridgeTradesWithEachThatItPasses) {
  // Fetches the rope and ties it to the stake first, because the planks do not move before that.
  Play("level 11.4 \n tap Cover \n until shown Rope \n tap Rope \n drag Bar/Rope Stake \n tap Bridge \n ready");
  const std::string first = PieceOn("Plank", 9, "Place0"), second = PieceOn("Plank", 9, "Place1"),
                    third = PieceOn("Plank", 9, "Place2");
  // The drag passes Place1 on its way to Place2. The second plank moves back to Place0 and then
  // the third to Place1, so the order A, B, C becomes B, C, A.
  Play("drag " + first + " Place2 \n expect reaction moveTile1 \n expect reaction moveTile2 \n wait 0.5");
  EXPECT_TRUE(LiesOn(second, "Place0"));
  EXPECT_TRUE(LiesOn(third, "Place1"));
  EXPECT_TRUE(LiesOn(first, "Place2"));
  // Let go far from any other place, it glides back onto its own, with the other of the two sounds.
  Play("drag " + first + " " + first +
       "+0,2.5 \n expect reaction moveTile2 \n expect not reaction moveTile1 \n wait 0.5");
  EXPECT_TRUE(LiesOn(first, "Place2"));
}

TEST_F(CrystalMineTest, APlankFitsAPlaceByTheSignThatShows) {
  Open("11.4", "Bridge");
  const Ref<PlankPart11_4> plank = The<PlankPart11_4>("Plank0");
  // The type stands for a pair of signs, and being turned decides which of them shows. Type 0 fits
  // Place0 unturned and Place3 turned, and Place6 takes type 5 unturned as well as type 1 turned.
  // Places -1 and 9 lie outside the nine and must be refused.
  struct Case {
    int type;
    bool rotated;
    int place;
    bool fits;
  };
  for (const Case& each : {Case{0, false, 0, true},
                           {0, true, 3, true},
                           {0, true, 0, false},
                           {0, true, 5, false},
                           {3, true, 5, true},
                           {5, false, 6, true},
                           {1, true, 6, true},
                           {2, true, 4, true},
                           {2, false, 8, false},
                           {4, false, 9, false},
                           {0, false, -1, false}}) {
    // Setting the fields moves nothing in the scene; the check goes by these three values.
    plank->type = each.type;
    plank->rotated = each.rotated;
    plank->currentPosition = each.place;
    EXPECT_EQ(plank->IsOnCorrectPosition(), each.fits)
        << each.type << (each.rotated ? " turned" : "") << " on " << each.place;
  }
}

/// Planks fit by their pair of signs, and any order is reached by trades, so a deal is solvable when a trade and a turn
/// at each place in turn fill the bridge.
TEST_F(CrystalMineTest, EveryDealOfTheBridgeCanBeLaid) {
  Open("11.4", "Bridge");
  // Copied before the probe is used, because the probe is Plank0 itself and its type and turn are
  // overwritten with each question.
  std::vector<std::pair<int, bool>> planks;
  for (int i = 0; i < 9; ++i) {
    const Ref<PlankPart11_4> plank = The<PlankPart11_4>(fmt::format("Plank{}", i));
    planks.emplace_back(plank->type, plank->rotated);
  }
  const Ref<PlankPart11_4> probe = The<PlankPart11_4>("Plank0");
  const auto fits = [&](int type, bool rotated, int place) {
    probe->type = type;
    probe->rotated = rotated;
    probe->currentPosition = place;
    return probe->IsOnCorrectPosition();
  };
  // Fixed seeds make a failing deal repeatable by its number.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Random random(seed);
    const std::vector<int> deal = Deal(9, random);
    std::vector<int> onPlace(9);
    // The deal gives the place of each plank, and this turns it round: deal[0] = 4 becomes
    // onPlace[4] = 0.
    for (int i = 0; i < 9; ++i) onPlace[deal[i]] = i;
    for (int place = 0; place < 9; ++place) {
      // The search starts at the current place, so planks already laid stay put. Either way round
      // will do, since a plank can be turned where it lies.
      const auto found = std::find_if(onPlace.begin() + place, onPlace.end(), [&](int plank) {
        return fits(planks[plank].first, false, place) || fits(planks[plank].first, true, place);
      });
      // Has to stop the test here, as the trade below would otherwise use the end of the list.
      ASSERT_NE(found, onPlace.end()) << "seed " << seed << ": nothing fits place " << place;
      // The plank that lay here goes to where the fitting one was found, so none is lost for the
      // later places.
      std::iter_swap(onPlace.begin() + place, found);
    }
  }
}

TEST_F(CrystalMineTest, ATileDraggedHandsBackEachPlaceThatItPassesInX) {
  Open("11.5", "Lion");
  const std::string moved = PieceOn("Tile", 5, "Slot3"), passed = PieceOn("Tile", 5, "Slot2");
  // High above the row, it still passes the place to its left.
  Play("drag " + moved + " Slot2+0,3 \n expect reaction miniSound1 \n expect reaction miniSound2 \n wait 0.6");
  EXPECT_TRUE(LiesOn(moved, "Slot2"));
  EXPECT_TRUE(LiesOn(passed, "Slot3"));
  // A drag that takes no tile still clicks.
  Play("drag Sample Sample+-1,0 \n expect reaction miniSound2 \n expect not reaction miniSound1");
}

TEST_F(CrystalMineTest, TwoTapsTradeTwoTilesAndATapOnTheChosenOneLetsItGo) {
  Open("11.5", "Lion");
  const std::string first = PieceOn("Tile", 5, "Slot1"), second = PieceOn("Tile", 5, "Slot3");
  // Drops the four letters of the name and keeps its number: Tile3 is marked by Chosen3.
  const std::string mark = "Chosen" + first.substr(4);
  Play("tap " + first + " \n expect reaction miniSound2 \n expect shown " + mark + " \n tap " + first +
       " \n expect not shown " + mark + " \n wait 0.6");
  EXPECT_TRUE(LiesOn(first, "Slot1"));
  // The first tile was let go above, so this tap chooses it afresh and the second one makes the
  // trade.
  Play("tap " + first + " " + second + " \n expect not shown " + mark + " \n wait 0.6");
  EXPECT_TRUE(LiesOn(first, "Slot3"));
  EXPECT_TRUE(LiesOn(second, "Slot1"));
}

TEST_F(CrystalMineTest, TheWaterRunsAsFarAsTheGuttersLieUnbrokenFromTheSpring) {
  Play("level 11.5");
  OpenZone("Aqueduct");
  const Ref<AkvaduktController> aqueduct = The<AkvaduktController>("Waterworks");
  const auto shown = [&] {
    std::vector<bool> waters;
    // Reads each water's own switch, which does not depend on whether its parents are shown.
    for (const Ref<SceneObject> water : aqueduct->waters) waters.push_back(water->IsActiveSelf());
    return waters;
  };
  Record();
  // The third gutter has neither of the others before it. Dropping it twice must stay silent, yet
  // it is remembered for later.
  aqueduct->Oluk3Dropped();
  aqueduct->Oluk3Dropped();
  EXPECT_THAT(Recorded(), testing::IsEmpty()) << "no water reaches a gutter beyond a gap";
  EXPECT_EQ(shown(), std::vector<bool>({false, false, false}));
  aqueduct->Oluk1Dropped();
  // The second gutter is still missing, so the water stays at its first stage and that stage is
  // reported again.
  aqueduct->Oluk3Dropped();
  EXPECT_EQ(Recorded(), Steps({"WaterStep0", "WaterStep0"}));
  EXPECT_EQ(shown(), std::vector<bool>({true, false, false}));
  // This closes the gap to the third gutter, so the water goes from step 0 straight to step 2 and
  // is connected. Dropping the first one again repeats both reports, and of the three waters just
  // the last is shown.
  aqueduct->Oluk2Dropped();
  aqueduct->Oluk1Dropped();
  EXPECT_EQ(Recorded(), Steps({"WaterStep2", "WaterConnected", "WaterStep2", "WaterConnected"}));
  EXPECT_EQ(shown(), std::vector<bool>({false, false, true}));
}

TEST_F(CrystalMineTest, TheFirstGutterJumpsToTheStageThatTheOthersReach) {
  Play("level 11.5");
  OpenZone("Aqueduct");
  const Ref<AkvaduktController> aqueduct = The<AkvaduktController>("Waterworks");
  Record();
  // Silent by itself, as the spring does not reach it yet. When the first gutter follows, the
  // water starts at step 1 and WaterStep0 is left out.
  aqueduct->Oluk2Dropped();
  aqueduct->Oluk1Dropped();
  EXPECT_EQ(Recorded(), Steps({"WaterStep1"}));
  EXPECT_TRUE(aqueduct->waters[1]->IsActiveSelf());
}

}  // namespace
