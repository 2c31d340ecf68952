#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mechanics/track.h"
#include "minigames/framework/reusable/counter_controller.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// The fractions that a move shows, one for each frame.
std::vector<float> FramesOf(Timing timing) {
  std::vector<float> shown;
  Timed move(timing, [&](float t) { shown.push_back(t); });
  while (!move.IsOver()) continue;
  return shown;
}

TEST(TimedTest, EachRuleCountsItsFramesAndEndsOnOne) {
  const float twoFrames = 2 * Clock::Delta();
  EXPECT_THAT(FramesOf(twoFrames), ElementsAre(0, FloatEq(0.5f), FloatEq(1), 1));
  EXPECT_THAT(FramesOf(Timing::Under(twoFrames)), ElementsAre(0, FloatEq(0.5f), 1));
  EXPECT_THAT(FramesOf(Timing::TimeFirst(twoFrames)), ElementsAre(FloatEq(0.5f), FloatEq(1), 1));
  EXPECT_THAT(FramesOf(0), ElementsAre(1));
}

TEST(TapSequenceTest, AWrongTapDoesWhatThePuzzleAsks) {
  using enum TapSequence::OnWrong;
  for (const auto& [rule, matched] : {std::pair{Restart, 0}, {RestartWithIt, 1}, {Ignore, 2}}) {
    TapSequence sequence{2, 5, 1};
    sequence.Tap(2);
    sequence.Tap(5);
    EXPECT_EQ(sequence.Tap(2, rule), TapSequence::Verdict::Wrong);
    EXPECT_EQ(sequence.Matched(), matched);
  }
}

TEST(SlidingTrackTest, APieceSettlesOnTheNearestStopAndOnTheLowerOfTwoAsNear) {
  const std::vector<float> stops = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (const auto& [at, scale, stop] : {std::tuple{0.0f, 1.0f, 1},
                                        {1.0f, 1.0f, 2},
                                        {1.01f, 1.0f, 3},
                                        {-9.0f, 1.0f, 0},
                                        {9.0f, 1.0f, 3},
                                        {0.75f, 0.75f, 2},
                                        {0.76f, 0.75f, 3}}) {
    EXPECT_EQ(Track::NearestStop(stops, at, scale), stop) << at << " at " << scale;
  }
  EXPECT_EQ(Track::NearestStop({}, 1), -1);
  EXPECT_EQ(Track::Within(5, 1, 3), 3);
  EXPECT_EQ(Track::Within(-5, 1, 3), 1);
  EXPECT_EQ(Track::Within(2, 3, 1), 3);
}

TEST(DealTest, AnUnsolvedDealIsNeverSolvedUnlessItMustBe) {
  Random random(1);
  for (int i = 0; i < 20; ++i) EXPECT_THAT(DealUnsolved(2, random), ElementsAre(1, 0));
  EXPECT_THAT(DealUnsolved(1, random), ElementsAre(0));
}

TEST_F(GameTest, ADragBoxShrinksWithTheZoneOnANarrowScreen) {
  game.options.width = 960;
  Play("level 13.4");
  EXPECT_EQ(DragBox().Limit({20, -20, 3}, {1, 1, 0}), Vec3(5.5f, -2.75f, 3));
  EXPECT_EQ(DragBox{.shrinks = false}.Limit({20, -20, 3}, {1, 1, 0}), Vec3(7, -4, 3));
}

TEST_F(GameTest, TheCounterJudgesWrongPressesByItsRules) {
  Play(R"(level 13.4
          follow shown HarpGame
          ready)");
  const auto counter = The<CounterController>("HarpGame");
  // The tune is 2 4 4 0 3. Each case sets out from its beginning, and ends by saying how many notes are left.
  const struct {
    bool inOrder, resets, atTheEnd;
    std::string_view strings;
    size_t left;
  } cases[] = {
      {true, false, false, "2134", 3}, {true, true, false, "241", 5},   {false, true, false, "304", 2},
      {true, false, true, "2140", 3},  {true, false, true, "21440", 5},
  };
  for (const auto& rules : cases) {
    SCOPED_TRACE(rules.strings);
    ReadJson(*counter, R"({ "resetCounterOnMistake": true, "checkCorrectionAtTheEnd": false })");
    Play("tap String1");
    ReadJson(*counter,
             fmt::format(R"({{ "followOrder": {}, "resetCounterOnMistake": {}, "checkCorrectionAtTheEnd": {} }})",
                         rules.inOrder, rules.resets, rules.atTheEnd));
    for (const char string : rules.strings) Play(fmt::format("tap String{}", string));
    EXPECT_EQ(counter->finalObjects.size(), rules.left);
  }
}

}  // namespace
