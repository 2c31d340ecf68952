/*
 * Tries the small mechanics that minigames are built from, mostly one to a test and with numbers
 * worked out by hand. Pure arithmetic runs in plain tests, moves of scene objects in EngineTest,
 * where Step lets frames pass, and whatever needs a running level in GameTest, whose Play takes a
 * script. StepHost and TradingTile stand in for a puzzle's own components. The last tests drive
 * real controllers by overwriting their fields with ReadJson, then tapping or skipping, and read
 * the outcome from the controller's state or from the log.
 */
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/cycle.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/dial.h"
#include "minigames/framework/mechanics/displace.h"
#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/jigsaw_lock.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_swap.h"
#include "minigames/framework/mechanics/steps.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mechanics/track.h"
#include "minigames/framework/reusable/counter_controller.h"
#include "minigames/framework/reusable/puzzle_classic_controller.h"
#include "scene/input/input_manager.h"
#include "support/engine_test.h"
#include "support/game_test.h"

// Has nothing of its own: it gives a scene object a component whose Run can carry a move's Routine
// from frame to frame.
class StepHost : public Component {};
REGISTER_CLASS(StepHost, Component);

// Its two numbers are handed to Cycle and Displace as member pointers, so those helpers need no
// common base class for tiles. Both start at 0, so a new tile counts as standing on its target.
class TradingTile : public Component {
 public:
  int place = 0;
  int target = 0;
};
REGISTER_CLASS(TradingTile, Component);

namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// The fractions that a move shows, one for each frame.
std::vector<float> FramesOf(Timing timing) {
  std::vector<float> shown;
  // The loop below has no body, so it is IsOver that carries the move on; no engine frame passes
  // here.
  Timed move(timing, [&](float t) { shown.push_back(t); });
  while (!move.IsOver()) continue;
  return shown;
}

TEST(TimedTest, EachRuleCountsItsFramesAndEndsOnOne) {
  // The three rules differ in when time is added and when the move is over. Over two frames the
  // plain rule shows 0, 1/2 and 1 and then ends with one more 1; Under ends as soon as the time is
  // used up, one frame sooner; TimeFirst adds a frame's time before it shows anything, so 0 is
  // missing. The bare 1 at the end is compared exactly, since a move must land on its end value
  // without rounding.
  const float twoFrames = 2 * Clock::Delta();
  EXPECT_THAT(FramesOf(twoFrames), ElementsAre(0, FloatEq(0.5f), FloatEq(1), 1));
  EXPECT_THAT(FramesOf(Timing::Under(twoFrames)), ElementsAre(0, FloatEq(0.5f), 1));
  EXPECT_THAT(FramesOf(Timing::TimeFirst(twoFrames)), ElementsAre(FloatEq(0.5f), FloatEq(1), 1));
  // A move of no length shows its end alone, with no division of 0 by 0.
  EXPECT_THAT(FramesOf(0), ElementsAre(1));
}

/// The steps of a turn, one for each frame.
std::vector<float> StepsOf(float total, float step) {
  std::vector<float> steps;
  // The loop has no increment because Next both returns the step and takes it off what is left.
  for (FixedSteps turn(total, step); !turn.Done();) steps.push_back(turn.Next());
  return steps;
}

// The step is given without a sign and takes that of the total: -10 by 4 goes -4, -4 and then the
// -2 that is left. A total of 0 is done before its first step.
TEST(FixedStepsTest, EveryStepIsTheFirstButTheLastWhichIsCutToTheTotal) {
  EXPECT_THAT(StepsOf(36, 12), ElementsAre(12, 12, 12));
  EXPECT_THAT(StepsOf(36, 10), ElementsAre(10, 10, 10, FloatEq(6)));
  EXPECT_THAT(StepsOf(-10, 4), ElementsAre(-4, -4, FloatEq(-2)));
  EXPECT_THAT(StepsOf(0, 4), ElementsAre());
}

TEST_F(EngineTest, AStepTurnTakesItsFirstStepAtOnceAndEndsExact) {
  const auto disc = SceneObject::Create("Disc");
  // Run takes the turn up to its first wait, so the disc stands at 10 before any Step. The frames
  // after it bring 20, 30 and 36, and the remaining ones must change nothing.
  disc->Add<StepHost>()->Run(Moves::TurnInSteps(disc, 36, 600));  // 10 degrees a frame
  EXPECT_FLOAT_EQ(disc->LocalAngle(), 10);
  Step(5);
  EXPECT_FLOAT_EQ(disc->LocalAngle(), 36);
}

TEST_F(EngineTest, ABounceSwellsSlowlyAtFirstAndEndsExactlyBackAtItsSize) {
  const auto prop = SceneObject::Create("Prop");
  const float fourFrames = 4 * Clock::Delta();
  // The lambda needs a name that outlives the routine: a coroutine reaches its captures through
  // the lambda object, so a temporary one would leave them dangling after the first wait.
  const auto bounce = [&]() -> Routine {
    co_await Moves::ChaseScale(prop, Vec3(2), fourFrames);
    co_await Moves::ChaseScale(prop, Vec3(1), fourFrames);
  };
  prop->Add<StepHost>()->Run(bounce());
  std::vector<float> sizes;
  // The size is read before each Step, so the first entry is what Run alone has done. The tenth is
  // taken after the bounce is over and shows that it stays at rest.
  for (int frame = 0; frame < 10; ++frame, Step()) sizes.push_back(prop->LocalScale().x);
  // From 1 by 0, 1/4, 1/2 and 3/4 of what is left, then the peak, where the way back starts in the same frame.
  EXPECT_THAT(sizes, ElementsAre(1, FloatEq(1.25f), FloatEq(1.625f), FloatEq(1.90625f), 2, FloatEq(1.75f),
                                 FloatEq(1.375f), FloatEq(1.09375f), 1, 1));
}

TEST(RatchetTest, OnlyTheFingersClockwiseWayTurnsTheCrankAndNoFurtherThanTheLimit) {
  // Angles grow anticlockwise, so a falling angle is a positive step. From 3 to 358 is 5 clockwise
  // across 0, not 355 back; from 90 to 60 is 30, cut to the limit of 5. From 200 to 20 is exactly
  // half a turn, where either way is as short, and it counts as clockwise.
  for (const auto& [before, now, step] : {std::tuple{10.0f, 8.0f, 2.0f},
                                          {8.0f, 10.0f, -2.0f},
                                          {3.0f, 358.0f, 5.0f},
                                          {358.0f, 3.0f, -5.0f},
                                          {90.0f, 60.0f, 5.0f},
                                          {60.0f, 90.0f, -5.0f},
                                          {200.0f, 20.0f, 5.0f},
                                          {45.0f, 45.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(Ratchet::ClockwiseStep(before, now, 5), step) << before << " to " << now;
  }
}

TEST_F(GameTest, ADialFollowsTheFingerCountsItsNetTurnAndSnapsOnlyNearAStop) {
  Play("level 13.4");
  const auto dial = SceneObject::Create("Dial");
  dial->SetPosition({2, 1, 0});
  // The point lies two units from the dial's centre, at the given angle. The dial stands away from
  // the origin, so angles measured about anything but its own centre would come out wrong.
  const auto finger = [&](float degrees) {
    return Puzzle::ToScreen(dial->Position() + Vec3(Direction(degrees), 0) * 2.0f);
  };
  FingerDial turn;
  // The finger sets out at 90 while the dial is at 0: the dial turns by what the finger moves and
  // does not jump to the finger's angle.
  turn.Begin(dial, finger(90));
  turn.Follow(finger(100));
  EXPECT_NEAR(dial->Angle(), 10, 1e-3);
  turn.Follow(finger(80));  // across 0, which counts nothing
  EXPECT_NEAR(dial->Angle(), 350, 1e-3);
  turn.Follow(finger(70));
  // The net is 10 for the first move, nothing for the one across 0 and -10 for the last, which
  // makes 0 although the dial now stands at 340.
  EXPECT_NEAR(turn.NetTurn(), 0, 1e-3);
  EXPECT_FALSE(turn.SnapTo(5, 15)) << "no wrapping at 360";
  // From 340 this stop is 15 away, right at the reach, and the snap sets the dial to the stop
  // itself.
  EXPECT_TRUE(turn.SnapTo(355, 15));
  EXPECT_FLOAT_EQ(dial->Angle(), 355);

  const auto crank = SceneObject::Create("Crank");
  Ratchet ratchet;
  ratchet.Begin(crank, Puzzle::ToScreen(Vec3(Direction(90), 0) * 2.0f));
  // The finger went 30 clockwise, but the crank follows by no more than 5 and stands at -5.
  EXPECT_NEAR(ratchet.Follow(Puzzle::ToScreen(Vec3(Direction(60), 0) * 2.0f), 5), 5, 1e-3);
  EXPECT_NEAR(ratchet.Follow(Puzzle::ToScreen(Vec3(Direction(80), 0) * 2.0f), 5), -5, 1e-3)
      << "back, which turns nothing";
  // The move back to 80 left the crank alone yet became the new point to measure from, so going on
  // to 78 is worth 2. Measured from 60 it would be another move back.
  EXPECT_NEAR(ratchet.Follow(Puzzle::ToScreen(Vec3(Direction(78), 0) * 2.0f), 5), 2, 1e-3)
      << "from where it went back to";
  // The crank has turned by -5 and -2; wrapping makes -7 and 353 the same answer.
  EXPECT_NEAR(WrapAngle(crank->Angle()), 353, 1e-3);
}

// A step of 30 out of 90 blends a third of the way. A step that covers the whole angle returns the
// target itself, which the exact comparisons rely on. When both ends are the same the angle is 0,
// and even a step of 0 covers it, so no share of 0 is worked out.
TEST(StepsTest, ATurnStepBlendsByItsShareOfTheAngleAndLandsOnceItCoversIt) {
  const Quat from = RotationAboutZ(0), to = RotationAboutZ(90);
  EXPECT_NEAR(AnglesOf(Steps::TurnTowards(from, to, 30)).z, 30, 1e-3);
  EXPECT_EQ(Steps::TurnTowards(from, to, 90), to);
  EXPECT_EQ(Steps::TurnTowards(to, to, 0), to);
  EXPECT_EQ(Steps::TurnTowards(from, to, 0), from);
}

TEST_F(EngineTest, AStepThatReachesItsTargetLandsThereAndSaysSo) {
  const auto marble = SceneObject::Create("Marble");
  const Vec3 target{0.3f, 0.1f, 0.7f};
  // The speed is per second, so dividing by the frame's time makes one frame cover half the
  // distance. Two halves added in floating point need not give the target exactly, which is why
  // the exact comparison below shows that the marble was put there.
  const float halfWayEachFrame = Distance(Vec3(0), target) / 2 / Clock::Delta();
  EXPECT_FALSE(Steps::MoveTowards(marble, target, halfWayEachFrame));
  EXPECT_TRUE(Steps::MoveTowards(marble, target, halfWayEachFrame));
  EXPECT_EQ(marble->Position(), target);
  EXPECT_TRUE(Steps::MoveTowards(marble, target, 0)) << "already there";

  const Quat upright = RotationAboutZ(60);
  // At 40 degrees a frame, the second step has only 20 left and must stop at 60 instead of going
  // on to 80.
  EXPECT_FALSE(Steps::TurnTowards(marble, upright, 40 / Clock::Delta()));
  EXPECT_NEAR(marble->Angle(), 40, 1e-3);
  EXPECT_TRUE(Steps::TurnTowards(marble, upright, 40 / Clock::Delta()));
  EXPECT_NEAR(marble->Angle(), 60, 1e-3);
}

TEST_F(EngineTest, AnIndexGoesRoundItsCountAndAllMustStandOnTheirTargets) {
  // An index past the end goes back to 0 and is not taken modulo the count: 8 of 7 gives 0, where
  // (8 + 1) % 7 would give 2.
  for (const auto& [index, count, next] : {std::tuple{0, 7, 1}, {6, 7, 0}, {9, 10, 0}, {3, 4, 0}, {8, 7, 0}}) {
    EXPECT_EQ(Cycle::Next(index, count), next) << index << " of " << count;
  }
  const std::vector<Ref<TradingTile>> strips = {SceneObject::Create("A")->Add<TradingTile>(),
                                                SceneObject::Create("B")->Add<TradingTile>()};
  strips[1]->target = 2;
  EXPECT_FALSE(Cycle::AllOnTarget(strips, &TradingTile::place, &TradingTile::target));
  strips[1]->place = 2;
  EXPECT_TRUE(Cycle::AllOnTarget(strips, &TradingTile::place, &TradingTile::target));
  // An empty list counts as solved, so a caller must have its tiles before it asks. The type is
  // spelled out because it cannot be deduced from empty braces.
  EXPECT_TRUE(Cycle::AllOnTarget<TradingTile>({}, &TradingTile::place, &TradingTile::target));
}

TEST(EndsWithTest, TheLatestPressesMustSpellThePatternWhateverCameBefore) {
  const std::vector<Vec2> pattern = {{0, 1}, {2, 1}};
  std::vector<Vec2> pushes;
  std::vector<bool> solved;
  // The third press repeats the pattern's start after a wrong cell; the last two are then (1, 1)
  // and (0, 1), no match yet. The fourth completes it, with both earlier presses disregarded.
  for (const Vec2 cell : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 1), Vec2(2, 1)}) {
    pushes.push_back(cell);
    solved.push_back(EndsWith(pushes, pattern));
  }
  EXPECT_THAT(solved, ElementsAre(false, false, false, true));
  EXPECT_TRUE(EndsWith(pushes, {}));
  // A history shorter than the pattern is no match, even where its end agrees.
  EXPECT_FALSE(EndsWith<int>({1}, {0, 1}));
}

TEST_F(EngineTest, APieceLocksOnlyNearEnoughAndTheFirstPlaceInOrderWins) {
  const auto far = SceneObject::Create("Far"), near = SceneObject::Create("Near");
  far->SetPosition({0.9f, 0, 0});
  // Near in x and y but 5 away in depth: it is still found within a reach of 1, so depth does not
  // count towards the distance.
  near->SetPosition({0.1f, 0, 5});
  // Both are in reach, and the one listed first wins although the other is closer. The order of
  // the list is therefore part of a puzzle's behaviour.
  EXPECT_EQ(JigsawLock::FirstWithin({far, near}, Vec3(0), 1), far);
  EXPECT_EQ(JigsawLock::FirstWithin({far, near}, Vec3(0), 0.9f), near) << "less than the reach";
  EXPECT_EQ(JigsawLock::FirstWithin({far, near}, Vec3(0), 0.1f), nullptr);

  const auto piece = SceneObject::Create("Piece");
  EXPECT_FALSE(JigsawLock::TryLock(piece, far, 0.7f));
  EXPECT_EQ(piece->Position(), Vec3(0));
  EXPECT_TRUE(JigsawLock::TryLock(piece, near, 0.7f));
  // The lock takes over the whole position, depth included, though depth played no part in the
  // test of nearness.
  EXPECT_EQ(piece->Position(), near->Position());
}

TEST_F(EngineTest, TwoTilesOfOneBoardTradeSlotsAndComeToRestInThem) {
  const auto board = SceneObject::Create("Board"), other = SceneObject::Create("Other");
  const auto slotA = SceneObject::Create("SlotA", board), slotB = SceneObject::Create("SlotB", board);
  slotB->SetPosition({3, 0, 0});
  const auto a = SceneObject::Create("A", slotA), b = SceneObject::Create("B", slotB);
  const auto stranger = SceneObject::Create("C", SceneObject::Create("SlotC", other));
  // The tile is left as a drag might leave it, scaled, off its slot and at another depth, so the
  // swap has to put all of that right as well as change the parents.
  a->SetLocalScale(1 / 1.1f);
  a->SetPosition({0.4f, 0.2f, -1});
  EXPECT_TRUE(SlotSwap::OnSameBoard(*a, *b));
  EXPECT_FALSE(SlotSwap::OnSameBoard(*a, *stranger));
  SlotSwap::Swap(a, b);
  EXPECT_EQ(a->Parent(), slotB);
  EXPECT_EQ(b->Parent(), slotA);
  EXPECT_EQ(a->Position(), slotB->Position());
  EXPECT_EQ(a->LocalScale(), Vec3(1));
}

TEST_F(EngineTest, ADraggedTileDisplacesEachTileThatItComesUponInTurn) {
  std::vector<Ref<TradingTile>> tiles;
  for (int i = 0; i < 4; ++i) tiles.push_back(SceneObject::Create("Tile")->Add<TradingTile>());
  for (int i = 0; i < 4; ++i) tiles[i]->place = i;
  std::vector<std::pair<int, int>> sent;
  // The tile at 0 is dragged over 1 and 2. Tile 1 is sent to the free place 0, which leaves 1 free
  // for tile 2, and the dragged tile ends on 2. The third argument accepts the dragged tile too,
  // so Walk itself has to pass it over.
  Displace::Walk(
      tiles, *tiles[0], &TradingTile::place, [&](Ref<TradingTile> tile) { return tile != tiles[3]; },
      [&](Ref<TradingTile> tile, int place) { sent.emplace_back(tile->place, place); });
  EXPECT_THAT(sent, ElementsAre(std::pair{1, 0}, std::pair{2, 1}));
  EXPECT_EQ(tiles[0]->place, 2);
  EXPECT_EQ(tiles[1]->place, 0);
  EXPECT_EQ(tiles[2]->place, 1);
  EXPECT_EQ(tiles[3]->place, 3);
}

TEST_F(EngineTest, RaisingOnePieceOrdersAllThatContentListed) {
  std::vector<Ref<SceneObject>> pieces;
  for (int i = 0; i < 3; ++i) pieces.push_back(SceneObject::Create("Piece"));
  for (const auto piece : pieces) piece->Add<Sprite>();
  // Orders count up from 4 in the list's sequence: raising the first piece moves it to the end, so
  // the three get 4, 5 and 6.
  DrawStack stack(4);
  stack.Reset(pieces);
  stack.Raise(pieces[0]);
  stack.Settle();
  EXPECT_THAT(stack.Pieces(), ElementsAre(pieces[1], pieces[2], pieces[0]));
  EXPECT_EQ(pieces[1]->Get<Renderer>()->order, 4);
  EXPECT_EQ(pieces[0]->Get<Renderer>()->order, 6);
  EXPECT_FLOAT_EQ(pieces[0]->LocalPosition().z, -0.04f);
}

TEST(TapSequenceTest, AWrongTapDoesWhatThePuzzleAsks) {
  using enum TapSequence::OnWrong;
  // After 2 and 5 the sequence expects 1, and 2 is wrong. Restart drops everything; RestartWithIt
  // counts the tap as the first of a new try, since 2 is also how the sequence begins; Ignore
  // keeps the two already matched.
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
  // The scale applies to the stops, not to the piece: at 0.75 the stops 0.5 and 1.5 lie at 0.375
  // and 1.125, so the middle is 0.75. That point itself still goes to the lower stop, and 0.76 to
  // the upper.
  for (const auto& [at, scale, stop] : {std::tuple{0.0f, 1.0f, 1},
                                        {1.0f, 1.0f, 2},
                                        {1.01f, 1.0f, 3},
                                        {-9.0f, 1.0f, 0},
                                        {9.0f, 1.0f, 3},
                                        {0.75f, 0.75f, 2},
                                        {0.76f, 0.75f, 3}}) {
    EXPECT_EQ(Track::NearestStop(stops, at, scale), stop) << at << " at " << scale;
  }
  // With no stops the answer is -1, which a caller must check before using it as an index.
  EXPECT_EQ(Track::NearestStop({}, 1), -1);
  EXPECT_EQ(Track::Within(5, 1, 3), 3);
  EXPECT_EQ(Track::Within(-5, 1, 3), 1);
  // Bounds that cross give the first one; std::clamp would be undefined here.
  EXPECT_EQ(Track::Within(2, 3, 1), 3);
}

TEST(DealTest, AnUnsolvedDealIsNeverSolvedUnlessItMustBe) {
  Random random(1);
  // Two pieces have just one unsolved order, so each of the twenty deals must give it, where a
  // plain shuffle would often give the solved one.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(DealUnsolved(2, random), ElementsAre(1, 0));
  // A single piece has no unsolved order, so the deal must give up and return the solved one
  // instead of drawing forever.
  EXPECT_THAT(DealUnsolved(1, random), ElementsAre(0));
}

TEST_F(GameTest, ADragBoxShrinksWithTheZoneOnANarrowScreen) {
  // The width has to be set before Play, which starts the game with these options.
  game.options.width = 960;
  Play("level 13.4");
  // The box reaches 6 across and 5 down from the centre (1, 1), which gives 7 and -4. At three
  // quarters that is 4.5 and 3.75, hence 5.5 and -2.75. Depth passes through unchanged.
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
    // With inOrder, a note counts only when it is next: in 2134 the 1 and the 3 are passed over,
    // which leaves 3. Without it, any note still left counts, so 304 leaves 2. With atTheEnd a
    // mistake has no effect until as many strings are pressed as the tune has notes: 2140 is one
    // short, and the fifth press of 21440 sends it back to 5.
    bool inOrder, resets, atTheEnd;
    std::string_view strings;
    size_t left;
  } cases[] = {
      {true, false, false, "2134", 3}, {true, true, false, "241", 5},   {false, true, false, "304", 2},
      {true, false, true, "2140", 3},  {true, false, true, "21440", 5},
  };
  for (const auto& rules : cases) {
    SCOPED_TRACE(rules.strings);
    // No note of the tune is 1, so with these rules the tap below is a mistake that sends the
    // counter back to its beginning, whatever the last case left. The case's own rules must come
    // after it.
    ReadJson(*counter, R"({ "resetCounterOnMistake": true, "checkCorrectionAtTheEnd": false })");
    Play("tap String1");
    ReadJson(*counter,
             fmt::format(R"({{ "followOrder": {}, "resetCounterOnMistake": {}, "checkCorrectionAtTheEnd": {} }})",
                         rules.inOrder, rules.resets, rules.atTheEnd));
    for (const char string : rules.strings) Play(fmt::format("tap String{}", string));
    EXPECT_EQ(counter->finalObjects.size(), rules.left);
  }
}

/// A puzzle whose own id is empty keeps the one that the scene gave it, and reports its skip under that.
struct SceneIdCase {
  // The function pointer hides the controller's type, so one parameterized test can cover
  // controllers of different classes.
  const char* level;
  const char* game;
  void (*startWithTheSceneId)(std::string_view game);
};

template <class Controller>
void StartWithTheSceneId(std::string_view game) {
  const Ref<Controller> controller = Driver::Object(game)->Get<Controller>();
  ReadJson(*controller, R"({ "myGameId": "", "actualMiniGameID": "given_by_the_scene" })");
  // The level has already started with its own ids, so the start is run again by hand for the
  // controller to choose between the new ones.
  controller->OnStart();
}

class SceneIdTest : public GameTest, public testing::WithParamInterface<SceneIdCase> {};

TEST_P(SceneIdTest, APuzzleWithNoIdOfItsOwnKeepsTheOneTheSceneGaveIt) {
  const SceneIdCase& puzzle = GetParam();
  Play(fmt::format("level {} \n follow shown {} \n ready", puzzle.level, puzzle.game));
  puzzle.startWithTheSceneId(puzzle.game);
  std::vector<std::string> reported;
  Trace::Watch([&](std::string_view kind, std::string_view line) {
    if (kind == "log" && line.find("LogMiniGameState") != line.npos) reported.emplace_back(line);
  });
  InputManager::instance->MiniGameSkipped(puzzle.game);
  // The watcher writes to a local vector, so it has to go before the test ends, and before the
  // ASSERT, which may return early.
  Trace::Watch({});
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_THAT(reported[0], testing::AllOf(testing::HasSubstr("given_by_the_scene"), testing::HasSubstr("skipped")));
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SceneIdTest,
                         testing::Values(SceneIdCase{"13.4", "HarpGame", &StartWithTheSceneId<CounterController>},
                                         SceneIdCase{"4.1", "MosaicGame",
                                                     &StartWithTheSceneId<PuzzleClassicController>}),
                         [](const auto& puzzle) { return std::string(puzzle.param.game); });

}  // namespace
