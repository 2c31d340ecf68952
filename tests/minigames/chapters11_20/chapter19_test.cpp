// The rules of the mushroom cave's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters11_20/chapter19/chains.h"
#include "minigames/chapters11_20/chapter19/dominoes.h"
#include "minigames/chapters11_20/chapter19/eyes.h"
#include "minigames/chapters11_20/chapter19/lenses.h"
#include "minigames/chapters11_20/chapter19/sliding_blocks.h"
#include "minigames/puzzle_ending_test.h"
#include "minigames/sliding_board.h"

namespace {

class MushroomCaveTest : public PuzzleEndingTest {
 protected:
  static Ref<SocivaDrag_19_2> Lens(int index) { return The<SocivaDrag_19_2>(fmt::format("Lens{}", index)); }
  /// The colours that the lens shows.
  static std::vector<int> Shown(int index) {
    std::vector<int> shown;
    const auto& colours = Lens(index)->sociva;
    for (int i = 0; i + 1 < std::ssize(colours); ++i) {
      if (colours[i]->object->IsActiveSelf()) shown.push_back(i);
    }
    return shown;
  }
};

TEST_F(MushroomCaveTest, AWrongBarEmptiesTheTuneAndDoesNotCountAsItsStart) {
  Open("19.1", "Metallophone");
  // The third strike is wrong, even though the tune starts with that bar: the next four do not finish it.
  Play("tap Bar1 Bar4 Bar1 Bar4 Bar2 Bar3 Bar5 \n wait 0.5");
  EXPECT_TRUE(game.Holds("shown MetallophoneGame"));
  Play("tap Bar1 Bar4 Bar2 Bar3 Bar5 \n until not shown MetallophoneGame");
}

TEST_F(MushroomCaveTest, AStrikeTakesTheMalletOverItsBarAndItRestsOnceAfterTheLast) {
  Open("19.1", "Metallophone");
  Play("tap Bar3 \n expect reaction clickOne \n expect reaction MetalofonHit3 \n wait 0.5 \n tap Bar5");
  EXPECT_NEAR(At("Beater").x, At("Over5").x, 0.001);
  EXPECT_NEAR(At("Beater").y, At("Over5").y, 0.001);
  Play("wait 0.7 \n expect not reaction backToIdle \n wait 0.2 \n expect reaction backToIdle");
}

TEST_F(MushroomCaveTest, ADragOffABarOrAPressBesideTheBarsStrikesNothing) {
  Open("19.1", "Metallophone");
  const Vec3 rest = At("Beater");
  Play("drag Bar2 Bar4 \n expect not reaction clickOne \n tap Stand+0,-2.4 \n expect not reaction clickOne");
  EXPECT_EQ(At("Beater"), rest);
  EXPECT_TRUE(puzzle->blockingBugs.empty());
}

TEST_F(MushroomCaveTest, TwoLensesMixTheirColourOnTheLowerOneWhicheverIsDropped) {
  // The lenses are red (0), blue (3) and yellow (5).
  for (const auto& [dropped, lower, mix, anchor] :
       {std::tuple{0, 1, 1, "PurpleMix"}, {1, 0, 1, "PurpleMix"}, {2, 0, 2, "OrangeMix"}, {1, 2, 4, "GreenMix"}}) {
    SCOPED_TRACE(mix);
    Open("19.2", "Lenses");
    Play(fmt::format("drag Lens{} Lens{}", dropped, lower));
    EXPECT_EQ(Shown(lower), std::vector{mix});
    EXPECT_TRUE(Shown(dropped).empty());
    EXPECT_EQ(Lens(lower)->socivoMask->backOrder, 3 * mix + 21);
    EXPECT_FALSE(Lens(dropped)->socivoMask->object->IsActiveSelf());
    EXPECT_NEAR(Distance2D(At(fmt::format("Lens{}", dropped)), At(fmt::format("Lens{}/{}", lower, anchor))), 0, 0.001);
  }
}

TEST_F(MushroomCaveTest, APairMovesAsOneJoinsNoThirdLensAndComesApartWhenItsUpperLensIsLifted) {
  Open("19.2", "Lenses");
  Play("drag Lens0 Lens1 \n drag Lens1+-0.7,-0.6 Lens1+-0.7,1.4");
  EXPECT_NEAR(At("Lens1").y, 0, 0.01);
  EXPECT_NEAR(At("Lens0").y, 0.42, 0.01);
  // Yellow dropped on the pair stays yellow and free; so does the pair dropped on yellow.
  Play("drag Lens2 Lens1+-0.5,-0.6 \n wait 0.2");
  EXPECT_EQ(Shown(2), std::vector{5});
  EXPECT_FALSE(Lens(2)->mixed);
  Play("drag Lens2 Lens2+2.5,-2 \n drag Lens1+-0.7,-0.6 Lens2+-0.7,-0.6");
  EXPECT_EQ(Shown(2), std::vector{5});
  EXPECT_EQ(Shown(1), std::vector{1});
  Play("drag Lens1+-0.7,-0.6 Lens1+-3.7,-0.6");
  // A tap on the upper lens lifts it, and lays it back on the same lens; only a drag takes it off. Then both show their
  // own colours again, and the mask of each its own band.
  Play("tap Lens0");
  EXPECT_TRUE(Lens(0)->mixed);
  EXPECT_EQ(Shown(1), std::vector{1});
  Play("drag Lens0 Lens0+-3,1.5");
  EXPECT_FALSE(Lens(0)->mixed || Lens(1)->mixed);
  EXPECT_EQ(Shown(0), std::vector{0});
  EXPECT_EQ(Shown(1), std::vector{3});
  EXPECT_TRUE(Lens(0)->socivoMask->object->IsActiveSelf());
  EXPECT_EQ(Lens(1)->socivoMask->backOrder, 30);
}

TEST_F(MushroomCaveTest, TheTrayIsSolvableFromItsStartAndNotInAFewMoves) {
  Open("19.3", "Tray");
  const auto triggers = Driver::Object("Zones/Tray")->GetAllBelow<SlidingPuzzleTrigger_19_3>();
  SlidingBoard board;
  board.Read(triggers, Driver::Object("Zones/Tray")->GetAllBelow<SlidingPuzzlePiece_19_3>(), 0.898f);
  const std::optional<int> moves = board.Solve();
  ASSERT_TRUE(moves);
  EXPECT_GE(*moves, 15);
}

TEST_F(MushroomCaveTest, ABlockStepsACellForEachRangeTheFingerGoesAndOnlyIntoFreeCells) {
  Open("19.3", "Tray");
  const Vec3 post = At("Post1"), log = At("Log0");
  // A short drag, and one against the tray's edge, move nothing and sound nothing.
  Play("drag Post1 Post1+0,-0.3 \n expect not reaction MovePiece1 \n drag Log0 Log0+0,-1.5 \n wait 0.3");
  EXPECT_FALSE(game.Holds("reaction MovePiece1") || game.Holds("reaction MovePiece2") ||
               game.Holds("reaction MovePiece3"));
  EXPECT_EQ(At("Log0"), log);
  // A long one down the free column goes on until the cells below are taken, or off the tray.
  Play("drag Post1 Post1+0,-3 \n wait 0.3");
  EXPECT_NEAR(At("Post1").y, post.y - 2 * 0.898f, 0.001);
  EXPECT_NEAR(At("Post1").x, post.x, 0.001);
}

TEST_F(MushroomCaveTest, AStoneOnTheTargetFinishesNothingAndOnFourThreeACellIsSmaller) {
  UseFourThree();
  Open("19.3", "Tray");
  const Vec3 stone = At("Stone0");
  Play("drag Stone0 Stone0+-0.7,0 \n wait 0.2");
  EXPECT_NEAR(At("Stone0").x, stone.x - 0.6735f, 0.001);
  Play("drag Stone0 Stone0+0.7,0 \n wait 0.5");
  EXPECT_NEAR(At("Stone0").x, stone.x, 0.001);
  EXPECT_TRUE(game.Holds("shown TrayGame"));
}

TEST_F(MushroomCaveTest, AWrongChainStartsTheOrderOverAndCountsAsItsFirstPullWhenItIs) {
  // The order is 3, 0, 4, 1, 2.
  for (const auto& [taps, finishes] : {std::pair{"Chain3 Chain0 Chain3 Chain0 Chain4 Chain1 Chain2", true},
                                       {"Chain3 Chain0 Chain1 Chain0 Chain4 Chain1 Chain2", false},
                                       {"Chain3 Chain3 Chain0 Chain4 Chain1 Chain2", true}}) {
    SCOPED_TRACE(taps);
    Open("19.4", "Chains");
    Play(fmt::format("tap {} \n wait 0.5", taps));
    EXPECT_EQ(!game.Holds("shown ChainsGame"), finishes);
  }
}

TEST_F(MushroomCaveTest, ClosingWhileASecondChainIsDownHangsItBackAndLeavesNothingBusy) {
  Open("19.4", "Chains");
  const Vec3 top = Driver::Object("Chain1")->LocalPosition();
  // The first pull ends, and with it the busy name that the second one shares.
  TapNow("Chain0");
  Play("wait 0.1");
  TapNow("Chain1");
  Play("wait 0.12");
  ASSERT_TRUE(The<LanciClick_19_4>("Chain1")->pulling);
  ASSERT_LT(Driver::Object("Chain1")->LocalPosition().y, top.y - 0.1f);
  InputManager::instance->SystemBackButton();
  Play("wait 1");
  ASSERT_FALSE(game.Holds("shown ChainsGame"));
  OpenZone("Chains");
  EXPECT_EQ(Driver::Object("Chain1")->LocalPosition(), top);
  EXPECT_FALSE(The<LanciClick_19_4>("Chain1")->pulling);
  EXPECT_TRUE(puzzle->blockingBugs.empty());
  // A tap pulls it again.
  Play("tap Chain1 \n expect reaction lanacPull");
}

TEST_F(MushroomCaveTest, TheEyesBlinkOutOfStepAndOpenAgain) {
  game.Quit();
  Play("level 19.4");
  const Ref<EyeAnim_19_4> left = The<EyeAnim_19_4>("Eye0"), right = The<EyeAnim_19_4>("Eye1");
  // Over half a minute each has blinked, and not always together.
  int shut = 0, apart = 0;
  for (int i = 0; i < 300; ++i) {
    Play("wait 0.1");
    const bool leftShut = !left->eyeSprites[1]->IsActiveSelf(), rightShut = !right->eyeSprites[1]->IsActiveSelf();
    shut += leftShut && rightShut;
    apart += leftShut != rightShut;
  }
  EXPECT_GT(apart, 0);
  EXPECT_LT(shut, 300);
}

/// Whether the tiles, each with its two numbers and turned either way, make a chain from one number to the other.
bool Chains(int from, int to, std::vector<std::pair<int, int>> tiles) {
  if (tiles.empty()) return from == to;
  for (size_t i = 0; i < tiles.size(); ++i) {
    for (const auto [near, far] : {tiles[i], std::pair{tiles[i].second, tiles[i].first}}) {
      if (near != from) continue;
      auto rest = tiles;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      if (Chains(far, to, rest)) return true;
    }
  }
  return false;
}

TEST_F(MushroomCaveTest, TheDominoesMakeAChainFromEndToEndButNotAsTheyLie) {
  Open("19.5", "Dominoes");
  std::vector<std::pair<int, int>> tiles;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    tiles.emplace_back(The<DomineTrigger_19_5>(fmt::format("Half{}0", name))->ID,
                       The<DomineTrigger_19_5>(fmt::format("Half{}1", name))->ID);
  }
  EXPECT_TRUE(Chains(The<DomineTrigger_19_5>("End3Trigger")->ID, The<DomineTrigger_19_5>("End5Trigger")->ID, tiles));
  // Five tiles for three places across and two down; each starts loose and upright.
  for (const char* name : {"TileA", "TileB", "TileC", "TileD", "TileE"}) {
    EXPECT_FALSE(The<DominePiece_19_5>(name)->placed || The<DominePiece_19_5>(name)->horizontal) << name;
  }
}

TEST_F(MushroomCaveTest, OneFailingTriggerIsForgivenTwoAreNot) {
  const std::string_view row =
      "tap TileA \n drag TileA PlaceH0 \n tap TileC \n drag TileC PlaceH2 \n tap TileD TileD \n drag TileD PlaceV0";
  // Without the amber five the last half meets nothing: one failure. B the wrong way round meets A and C with wrong
  // numbers, and each of the four halves there fails.
  for (const auto& [placeB, withoutTheFive, solved] :
       {std::tuple{"tap TileB TileB TileB", true, true}, {"tap TileB", false, false}}) {
    SCOPED_TRACE(placeB);
    Open("19.5", "Dominoes");
    if (withoutTheFive) The<Collider>("End5Trigger")->SetEnabled(false);
    Play(fmt::format("{} \n {} \n drag TileB PlaceH1 \n drag TileE PlaceV1 \n wait 0.5", row, placeB));
    EXPECT_EQ(!game.Holds("shown DominoesGame"), solved);
  }
}

TEST_F(MushroomCaveTest, ATapOnAnotherTileWhileOneTurnsDropsItUnturned) {
  Open("19.5", "Dominoes");
  // The second tap comes within the first tile's turn of 0.09 s.
  TapNow("TileA");
  TapNow("TileB");
  Play("wait 0.3");
  EXPECT_TRUE(The<DominePiece_19_5>("TileA")->horizontal);
  EXPECT_NEAR(Driver::Object("TileA")->LocalAngle(), 90, 1e-3);
  EXPECT_FALSE(The<DominePiece_19_5>("TileB")->horizontal);
  EXPECT_EQ(Driver::Object("TileB")->LocalAngle(), 0);
  EXPECT_TRUE(puzzle->blockingBugs.empty());
}

TEST_F(MushroomCaveTest, AFarDropStaysLooseAndTheGreenStoneSendsEveryTileBack) {
  Open("19.5", "Dominoes");
  const Vec3 start = Driver::Object("TileA")->LocalPosition();
  Play("tap TileA \n drag TileA PlaceH0 \n drag TileE PlaceH0+0,-1.2");
  EXPECT_TRUE(The<DominePiece_19_5>("TileA")->placed);
  EXPECT_FALSE(The<DominePiece_19_5>("TileE")->placed);
  // A press on the stone that slides off is no tap, and sends nothing back.
  Play("drag Restart Restart+0,1.5 \n expect reaction TetrisRelease");
  EXPECT_TRUE(The<DominePiece_19_5>("TileA")->placed);
  Play("tap Restart \n wait 0.2");
  const Ref<DominePiece_19_5> tile = The<DominePiece_19_5>("TileA");
  EXPECT_FALSE(tile->placed || tile->horizontal);
  EXPECT_EQ(tile->object->LocalPosition(), start);
  EXPECT_EQ(tile->object->LocalAngle(), 0);
}

}  // namespace
