// The rules of the mushroom cave's puzzles that their walkthroughs do not show.
#include "engine/render/sprite.h"
#include "minigames/chapters11_20/chapter19/lenses.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class MushroomCaveTest : public PuzzleEndingTest {
 protected:
  static Vec3 At(std::string_view name) { return Driver::Object(name)->Position(); }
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

}  // namespace
