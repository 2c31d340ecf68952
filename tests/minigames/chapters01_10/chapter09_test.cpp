// The rules of the forest cave's puzzles and props that their walkthroughs do not show.
#include "engine/animation/animator.h"
#include "minigames/chapters01_10/chapter09/feeding_board.h"
#include "minigames/chapters01_10/chapter09/flower_shots.h"
#include "minigames/chapters01_10/chapter09/hive.h"
#include "minigames/chapters01_10/chapter09/hungry_flower.h"
#include "minigames/chapters01_10/chapter09/spear.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "support/game_test.h"

namespace {

// Checks the spear, honey, hive, feeding and carrot rules by mixing scripted input with direct
// calls on the controllers, which skip the play that would lead up to them. Open forces a zone
// open, while PlaceOf and IsAt compare world positions. Where a reaction, sound or log line has
// already occurred in a test, BeginGesture comes before the next check, so that the earlier one
// does not count.
class ForestCaveTest : public GameTest {
 protected:
  /// Goes straight to the puzzle, past whatever bars it in the room.
  void Open(const std::string& level, const std::string& zone) {
    Play("level " + level);
    The<ZoomZoneClickObject>("Zones/" + zone)->ForceOpenZoomZone();
    Play("ready");
  }
  static Vec3 PlaceOf(std::string_view name) { return Driver::Object(name)->Position(); }
  // The tolerance is tight because a piece sent home must land on its exact place, not just near
  // it.
  static bool IsAt(std::string_view name, Vec3 place) { return Distance(PlaceOf(name), place) < 0.001f; }
};

TEST_F(ForestCaveTest, TheSpearHumsOnlyWhileItIsHeld) {
  Play("level 9.1");
  Driver::Object("Room")->Find("Thrower")->SetActive(true);
  // Asking for the loop is not enough, since the hum must wait for the press that follows.
  The<SpearSoundsController>("Thrower")->TryToPlayLoop();
  Play(
      "expect not sound Spear_Idle_1 \n press Thrower+0,2 \n wait 0.1 \n expect sound Spear_Idle_1 \n release \n wait "
      "0.1");
  game.BeginGesture();
  The<SpearSoundsController>("Thrower")->TryToPlayLoop();
  Play("expect not sound Spear_Idle_1");
}

TEST_F(ForestCaveTest, DryFlowersHoldTheirFireAndTheHoneyStickIsKept) {
  Play("level 9.2 \n tap Dipper \n drag Bar/Dipper HoneyPot \n until shown HoneyStick \n tap HoneyStick");
  // The second round needs the stick that the first one used, so it proves that the stick is still
  // in the bar.
  for (int dab = 0; dab < 2; ++dab) {
    Play("drag Bar/HoneyStick Branch3 \n wait 4 \n expect sound Stick_Honey_Action_1");
    Play("expect not reaction Fire2 \n expect shown Bar/HoneyStick");
  }
}

TEST_F(ForestCaveTest, TheTargetsPlaceChoosesTheFlower) {
  Play("level 9.2");
  const auto flowers = The<ShootController9_2>("Flowerbed");
  flowers->FlowersActive();
  // Raising the target from y -1 to -0.9 changes the flower from Fire0 to Fire1, and at x 4.1 and
  // y -3 it is Fire2 that shoots.
  const std::pair<Vec3, std::string> shots[] = {
      {{4, -1, 0}, "Fire0"}, {{4, -0.9f, 0}, "Fire1"}, {{4.1f, -3, 0}, "Fire2"}};
  for (const auto& [target, reaction] : shots) {
    // Without a fresh gesture, the FlowerIdle of the shot before could satisfy the check for this
    // one.
    game.BeginGesture();
    flowers->ShootAt(target);
    Play("expect reaction " + reaction + "\n wait 1.6 \n expect reaction FlowerIdle");
    EXPECT_LT(Distance(PlaceOf("Seed"), target), 0.5f);
    Play("wait 0.6 \n expect not shown Seed");
  }
}

TEST_F(ForestCaveTest, TheCombPausesAfterAMoveAndTakesBackACellDroppedAtHome) {
  Open("9.3", "Hive");
  const auto cell = The<HexagonPart9_3>("Cell0"), other = The<HexagonPart9_3>("Cell1");
  const int turns = cell->currentPosition, otherTurns = other->currentPosition;
  // Cell1 is pressed right after the tap on Cell0, within the pause, so its count must stay as it
  // was.
  Play("tap Cell0 \n press Cell1 \n release \n wait 0.5");
  EXPECT_EQ(cell->currentPosition, turns + 1);
  // The count runs on past a full round and the angle is its remainder by 6 times 60 degrees: a
  // count of 7 gives 60.
  EXPECT_FLOAT_EQ(cell->object->LocalAngle(), 60 * ((turns + 1) % 6));
  EXPECT_EQ(other->currentPosition, otherTurns);

  const Vec3 home = PlaceOf("Cell0");
  Play("drag Cell0 Cell0+0.9,0 \n wait 0.5 \n expect not log 'moving other'");
  EXPECT_TRUE(IsAt("Cell0", home));
}

TEST_F(ForestCaveTest, TheCombIsFinishedOnceAndOnlyWithEveryCellUpright) {
  Open("9.3", "Hive");
  for (int i = 0; i < 7; ++i) {
    const auto cell = The<HexagonPart9_3>(fmt::format("Cell{}", i));
    cell->object->SetPosition(PlaceOf(fmt::format("Slot{}", i)));
    // A count of 6 is upright, as 6 % 6 is 0. Cell0 starts at 10, so the first tap makes it 11, or
    // 300 degrees, and leaves the game open; the second makes it 12, upright again, and finishes
    // it.
    cell->currentPosition = i == 0 ? 10 : 6;
  }
  Play("tap Cell0 \n wait 0.4 \n expect shown HiveGame \n tap Cell0 \n until not shown HiveGame");
  game.BeginGesture();
  Play("wait 0.5 \n expect not log 'GAME FINISHED'");
}

TEST_F(ForestCaveTest, TilesWaitForTheirDropAndASecondTapOrADragDeselects) {
  Play("level 9.4");
  // Its animation would tell of the drop.
  Driver::Object("Zones/Feeding")->Find("Closeup/Pieces/Loose")->Get<Animator>()->SetEnabled(false);
  Open("9.4", "Feeding");
  Play("tap Tile0 \n wait 0.4 \n expect not shown Tile0/Glow");
  // Reports the drop by hand. The same tap on Tile0 that did nothing before selects it from here
  // on.
  The<ConnectFoodController9_4>("FeedingGame")->PartsDroppedInvoke();
  const Vec3 home = PlaceOf("Tile0");
  // A move of 0.2 is too short for a drag and still counts as a tap.
  Play("press Tile0 \n move Tile0+0.2,0 \n release \n wait 0.4 \n expect shown Tile0/Glow");
  EXPECT_TRUE(IsAt("Tile0", home));
  // Tile1 is tapped right after Tile0 was chosen again, too early to trade, so Tile0 stays home
  // and keeps its glow.
  Play("tap Tile0 \n wait 0.4 \n expect not shown Tile0/Glow \n tap Tile0 \n tap Tile1 \n wait 0.4");
  EXPECT_TRUE(IsAt("Tile0", home)) << "the second tap came too soon to count";

  // Read before the drag, because the trade gives this slot to Tile2.
  const int slot = The<ConnectPart9_4>("Tile3")->currentPos;
  Play("expect shown Tile0/Glow \n drag Tile2 Tile3 \n wait 0.5 \n expect not shown Tile0/Glow");
  EXPECT_EQ(The<ConnectPart9_4>("Tile2")->currentPos, slot);
}

TEST_F(ForestCaveTest, ASecondCarrotStartsTheWaitAnew) {
  Play("level 9.5");
  // The skip comes between 0.9 and 1.1 seconds after the last carrot. If the first wait ran on, it
  // would end early in the second round and fail the check there.
  for (int carrot = 0; carrot < 2; ++carrot) {
    The<FlowerController9_5>("Flower")->SargarepaPlaced();
    Play("wait 0.9 \n expect not reaction 'Level Skipped'");
  }
  Play("wait 0.2 \n expect reaction 'Level Skipped'");
}

}  // namespace
