// The rules of the winter tree's puzzles and helpers that their walkthroughs do not show.
#include "engine/assets/describe.h"
#include "minigames/chapters11_20/chapter13/helpers.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class WinterTreeTest : public PuzzleEndingTest {
 protected:
  /// From now on `fired` gets each reaction, and scripts see none.
  void WatchReactions() {
    Trace::Watch([this](std::string_view kind, std::string_view id) {
      if (kind == "reaction") fired.emplace_back(id);
    });
  }
  /// Only the reactions that the helper may fire.
  Steps Fired(const Steps& among) const {
    Steps some;
    std::ranges::copy_if(fired, std::back_inserter(some),
                         [&](const auto& id) { return std::ranges::count(among, id) > 0; });
    return some;
  }

  Steps fired;
};

struct HintCase {
  std::string calls;
  std::vector<std::string> fired;
};

class ShutterHintTest : public WinterTreeTest, public testing::WithParamInterface<HintCase> {};

// The helper of 13.3 with its own ids, so that each of its four reactions can be told apart.
TEST_P(ShutterHintTest, TheFirstStepDoneFiresItsFirstReactionAndEveryLaterOneItsSecond) {
  Play("level 13.3");
  const Ref<CustomHint_13_3> hint = The<CustomHint_13_3>("Hint");
  ASSERT_TRUE(ReadJson(*hint, R"({ "firstStepFirstReaction": "1a", "firstStepSecondReaction": "2a",
                                   "secondStepFirstReaction": "1b", "secondstepSecondReaction": "2b" })"));
  WatchReactions();
  for (const char call : GetParam().calls) call == '1' ? hint->SetFirstDone() : hint->SetSecondDone();
  EXPECT_EQ(Fired({"1a", "2a", "1b", "2b"}), GetParam().fired);
}

INSTANTIATE_TEST_SUITE_P(Orders, ShutterHintTest,
                         testing::Values(HintCase{"12", {"1a", "2b"}}, HintCase{"21", {"2a", "1b"}},
                                         HintCase{"11", {"1a", "1b"}}, HintCase{"2", {"2a"}}));

TEST_F(WinterTreeTest, TheBoardsFirstSparkleOverTheIceAndOnlyTheSecondShutterOpensTheWindow) {
  Play("level 13.3 \n tap Crowbar \n drag Bar/Crowbar RightShutter+0.85,0 \n until reaction \"Boards first\"");
  Play("wait 1 \n expect not reaction \"Ice first\" \n expect not reaction \"Window open\"");
  Play("tap Cover \n until shown Torch \n tap Torch \n drag Bar/Torch LeftShutter+-0.85,0");
  Play("until reaction \"Window open\"");
}

TEST_F(WinterTreeTest, AStringDraggedOrHeldTooLongIsNeitherPluckedNorCounted) {
  Open("13.4", "Harp");
  WatchReactions();
  Play("drag String2 String2+0,1.5 \n press String2 \n wait 0.4 \n release \n wait 0.3");
  EXPECT_EQ(Fired({"Struna2"}), Steps{});
  // Had either counted as the tune's first string, these would end it.
  Play("tap String4 String4 String0 String3 \n wait 2 \n expect shown HarpGame");
}

struct TaskCase {
  std::vector<std::pair<int, bool>> calls;
  std::vector<std::string> fired;
};

class CaseHelperTest : public WinterTreeTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(CaseHelperTest, SettingATaskFiresItsReactionWhenTheOtherWasAlreadySet) {
  Play("level 13.5");
  const Ref<TaskHelper_13_5> helper = The<TaskHelper_13_5>("Helper");
  ASSERT_TRUE(ReadJson(*helper, R"({ "reactionID": "one", "reactionIDTwo": "two" })"));
  WatchReactions();
  for (const auto [task, done] : GetParam().calls) task == 1 ? helper->SetTaskOne(done) : helper->SetTaskTwo(done);
  EXPECT_EQ(Fired({"one", "two"}), GetParam().fired);
}

INSTANTIATE_TEST_SUITE_P(Orders, CaseHelperTest,
                         testing::Values(TaskCase{{{1, true}}, {}}, TaskCase{{{1, true}, {2, true}}, {"two"}},
                                         TaskCase{{{2, true}, {1, true}}, {"one"}},
                                         // Unset, it still fires, as long as the other was set.
                                         TaskCase{{{2, true}, {1, false}}, {"one"}},
                                         TaskCase{{{2, true}, {2, true}}, {}}));

TEST_F(WinterTreeTest, TheCaseOpensOnlyWhenItsClaspAndItsStrapAreBothUndone) {
  Play("level 13.5 \n tap Torch \n drag Bar/Torch Clasp \n until not shown Clasp");
  Play("wait 1 \n expect not shown OpenCase");
  Play("tap Cover \n until shown Shears \n tap Shears \n drag Bar/Shears Belt+-0.63,0 \n until shown OpenCase");
}

/// The picklock of 13.5, which seed 1 deals 0 4 3 1 2 5.
class PicklockTest : public WinterTreeTest {
 protected:
  void SetUp() override {
    Open("13.5", "Picklock");
    WatchReactions();
  }
  static Vec3 At(int part) { return Driver::Object(fmt::format("Part{}", part))->LocalPosition(); }
  /// The place in the row that the part lies on.
  static int SlotOf(int part) { return static_cast<int>(std::lround((At(part).x + 3.175f) / 1.27f)); }
  static std::vector<int> Row() {
    std::vector<int> row(6);
    for (int part = 0; part < 6; ++part) row.at(SlotOf(part)) = part;
    return row;
  }
  int Clicks() const { return static_cast<int>(std::ranges::count(fired, "puzzlePieceClicked")); }
};

// Each seed deals the six parts onto the six places of the row, and taps that change two parts over put any deal right.
// A deal that is already right is finished by the release of a drag. Whole, the picklock rises out of its case.
TEST_F(PicklockTest, EveryDealIsARowThatTapsPutRight) {
  // Each deal launches the level anew, which the sanitizers make many times slower; the release build deals them all.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kSeeds = 50;
#else
  constexpr int kSeeds = 200;
#endif
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    game.options.seed = seed;
    Open("13.5", "Picklock");
    std::vector<int> row = Row();
    std::vector<int> sorted = row;
    std::ranges::sort(sorted);
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "two parts share a place";
    for (int part = 0; part < 6; ++part) {
      EXPECT_NEAR(At(part).x, 1.27f * SlotOf(part) - 3.175f, 1e-4f) << part;
      EXPECT_FLOAT_EQ(At(part).y, 0) << part;
    }
    if (row == sorted) Play("drag Part0 Part0+0.2,0");
    for (int place = 0; place < 6; ++place) {
      if (row[place] == place) continue;
      Play(fmt::format("tap Part{} Part{}", row[place], place));
      std::swap(row[place], row[std::ranges::find(row, place) - row.begin()]);
    }
    Play("wait 1.2 \n expect not shown PicklockGame");
    EXPECT_FLOAT_EQ(Driver::Object("Holder")->LocalPosition().y, 1.68f);
  }
}

TEST_F(PicklockTest, ThePartThatATapLiftsIsLoweredByAPressBesideTheRowOrByADragOfAnyPart) {
  Play("tap Part4");
  EXPECT_FLOAT_EQ(At(4).y, 0.5f);
  Play("tap Plan");
  EXPECT_FLOAT_EQ(At(4).y, 0);
  EXPECT_EQ(Clicks(), 2);
  // The drag's first step only lowers the lifted part; from the next on the dragged one follows.
  const float x = At(1).x;
  Play("tap Part4 \n press Part1 \n move Part1+0.3,0 0");
  EXPECT_FLOAT_EQ(At(4).y, 0);
  EXPECT_FLOAT_EQ(At(1).x, x);
  Play("move Part1+0.6,0 0.2");
  EXPECT_NEAR(At(1).x, x + 0.6f, 0.02f);
  Play("release \n wait 0.2");
  EXPECT_EQ(Clicks(), 4);
  EXPECT_EQ(Row(), (std::vector<int>{0, 4, 3, 1, 2, 5}));
}

TEST_F(PicklockTest, ADraggedPartStaysInTheRowAndTradesWithOneNeighbourAStepTheWayThatItMoves) {
  const float y = At(0).y;
  Play("press Part0 \n move Part0+0,2 0 \n move Part5+4,1 0");
  EXPECT_FLOAT_EQ(At(0).x, 4);
  EXPECT_FLOAT_EQ(At(0).y, y);
  // One step far to the right, and no move after it: one trade.
  Play("wait 0.3");
  EXPECT_FLOAT_EQ(At(4).x, -3.175f);
  Play("move Part0+-0.5,0 0 \n release \n wait 0.2");
  EXPECT_EQ(Row(), (std::vector<int>{4, 0, 3, 1, 2, 5}));
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(PicklockTest, PressesWhileTwoPartsChangePlacesMoveNothing) {
  Play("tap Part4");
  TapNow("Part1");
  TapNow("Part3");
  TapNow("Part2");
  Play("wait 0.6");
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(Row(), (std::vector<int>{0, 1, 3, 4, 2, 5}));
  for (const int part : {1, 2, 3, 4}) EXPECT_FLOAT_EQ(At(part).y, 0) << part;
}

TEST_F(PicklockTest, ASkipShowsTheWholePicklockRisingFromWhereTheHolderStood) {
  const Ref<SceneObject> holder = Driver::Object("Holder");
  const Vec3 stood = holder->LocalPosition();
  Skip();
  Play("wait 1");
  EXPECT_FALSE(holder->IsActiveSelf());
  const Vec3 whole = Driver::Object("WholeHolder")->LocalPosition();
  EXPECT_EQ(whole, Vec3(stood.x, 1.68f, stood.z));
}

}  // namespace
