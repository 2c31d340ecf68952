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
  Play("level 13.3 \n tap Crowbar \n drag Bar/Crowbar RightShutter+0.85,0");
  Play(
      "until reaction \"Boards first\" \n wait 1 \n expect not reaction \"Ice first\" \n expect not reaction \"Window "
      "open\"");
  Play(
      "tap Cover \n until shown Torch \n tap Torch \n drag Bar/Torch LeftShutter+-0.85,0 \n until reaction \"Window "
      "open\"");
}

}  // namespace
