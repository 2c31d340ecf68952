// The rules of the graveyard's puzzles that their walkthroughs do not show.
#include "minigames/puzzle_ending_test.h"

namespace {

// Plays the graveyard's puzzles by scripted input and checks where objects stand, which reactions
// fire and whether the puzzle's close-up is still shown; a close-up that has gone stands for a
// solved puzzle. Some tests set angles or positions directly and then tap, because the puzzles
// judge the pose at a release. Reactions gather in a shared log that starts empty: WatchReactions
// has to run before the actions of interest, and each TakeReactions empties the log for the next
// check.
class GraveyardTest : public PuzzleEndingTest {
 protected:
  /// From now on, every reaction fired, in order.
  void WatchReactions() {
    // The trace reports lines of other kinds too; keeping only reactions lets the tests compare
    // whole lists exactly.
    Trace::Watch([this](std::string_view kind, std::string_view line) {
      if (kind == "reaction") reactions.emplace_back(line);
    });
  }
  // The exchange leaves an empty log, so the next call returns only what has fired since this one.
  Steps TakeReactions() { return std::exchange(reactions, {}); }

  static void SetAngles(float outer, float inner) {
    Driver::Object("Outer")->SetAngle(outer);
    Driver::Object("Inner")->SetAngle(inner);
  }

  /// Sets the bits' angles, and releases one of them so that its key tests them all.
  void TurnBits(const std::vector<std::pair<std::string, float>>& angles) {
    // All angles are set before the tap, since the tap judges the bits as they stand. The list
    // must not be empty, because its first bit is the one tapped.
    for (const auto& [bit, angle] : angles) Driver::Object(bit)->SetLocalAngle(angle);
    Play("tap " + angles.front().first);
  }
  // Reads the result that the last test of the bits left behind, so TurnBits has to come first.
  bool OnPlace(const std::string& bit) { return game.Holds("field " + bit + " KljucRotate_16_5.onPlace true"); }
  /// Into the lock's second stage, where the bronze key comes.
  void PassFirstStage() {
    // These are the first stage's right angles; the second stage wants others, such as 0 for Bit0.
    TurnBits({{"Bit0", 90}, {"Bit1", 210}, {"Bit2", 330}});
    Play("tap Button \n until shown KeyB \n wait 0.5");
  }

  Steps reactions;
};

TEST_F(GraveyardTest, TheRingsMeetWithinFiveDegreesAcrossNoughtAtTheRelease) {
  // 358 and 2 are 4 degrees apart across nought and meet; 10 and 15 are exactly 5 apart and still
  // meet; 15.2 is just too far.
  for (const auto& [outer, inner, meet] :
       {std::tuple{358.0f, 2.0f, true}, {10, 15, true}, {10, 15.2f, false}, {200, 80, false}}) {
    SCOPED_TRACE(inner);
    Open("16.2", "Labyrinth");
    SetAngles(outer, inner);
    // A press without a turn still tries the rings, and each press says which ring it took.
    Play("tap Inner \n expect reaction UnutrasnjiLavirint");
    EXPECT_EQ(game.Holds("shown LabyrinthGame"), !meet);
    if (meet) {
      // The outer ring takes the inner one's angle when they meet, so 358 ends at 2.
      EXPECT_NEAR(Driver::Object("Outer")->Angle(), inner, 0.001);
    }
  }
}

TEST_F(GraveyardTest, ATurnFollowsTheFingerRoundTheCentreNotItsDistance) {
  Open("16.2", "Labyrinth");
  Play("tap Outer+0,3.3 \n expect reaction SpoljasnjiLavirint \n turn Outer+0,3.3 Outer 90");
  // A finger's turn is checked to a degree, while the ring that was not held must not have moved
  // at all.
  EXPECT_NEAR(Driver::Object("Outer")->Angle(), 130, 1);
  EXPECT_NEAR(Driver::Object("Inner")->Angle(), 250, 0.001);
}

TEST_F(GraveyardTest, APostGoesRoundItsHeightsByClicksAlone) {
  Open("16.3", "Jars");
  // Post2 starts at the highest of its heights; a drag is no click.
  Play("drag Post2 Post2+0,-1 \n wait 0.5");
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, 2.2, 0.001);
  Play("tap Post2 \n expect reaction StubMove \n wait 0.8");
  // From the top, 2.2, a click wraps round to the lowest height, -1.1.
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, -1.1, 0.001);
  // Two quick taps: the second sends it on from wherever it is.
  TapNow("Post2");
  // Far shorter than a glide, so the second tap finds the post still moving. Both taps count: from
  // -1.1 it goes by way of 0 to 1.1.
  Play("wait 0.05");
  TapNow("Post2");
  Play("wait 0.8");
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, 1.1, 0.001);
  EXPECT_TRUE(game.Holds("shown JarsGame"));
}

TEST_F(GraveyardTest, SkippedThePostsGlideHomeAndTheSecondSinksASecondLater) {
  Open("16.3", "Jars");
  Skip();
  // Within the first second Post1 still stands at its home height of 2.2; the later wait sees it
  // sunk to -1.45.
  Play("wait 0.9");
  for (const auto& [post, height] : {std::pair{"Post0", 1.1f}, {"Post1", 2.2f}, {"Post2", 0.0f}, {"Post3", -1.1f}}) {
    EXPECT_NEAR(Driver::Object(post)->LocalPosition().y, height, 0.001) << post;
  }
  Play("wait 1");
  EXPECT_NEAR(Driver::Object("Post1")->LocalPosition().y, -1.45, 0.001);
  EXPECT_FALSE(game.Holds("shown JarsGame"));
}

TEST_F(GraveyardTest, AWrongCrowCawsAllFourAndTheTryStartsOverWithoutIt) {
  Open("16.4", "Crows");
  WatchReactions();
  Play("tap Crow2 Crow2");
  // The first caw is the right 2 and the second is the wrong one's own; then all four caw in
  // order.
  EXPECT_EQ(TakeReactions(), (Steps{"Vrana2", "Vrana2", "Vrana1", "Vrana2", "Vrana3", "Vrana4"}));
  // Had the wrong 2 begun a new try, these would end it.
  Play("tap Crow4 Crow1 Crow1 Crow2 Crow3 Crow1 Crow4");
  EXPECT_TRUE(game.Holds("shown CrowsGame"));
  // In the taps before, the 2 began a try and the 3 after it broke it, so nothing is left over and
  // the whole tune is needed.
  Play("tap Crow2 Crow4 Crow1 Crow1 Crow2 Crow3 Crow1 Crow4");
  EXPECT_FALSE(game.Holds("shown CrowsGame"));
}

TEST_F(GraveyardTest, OnceTheTuneIsMatchedACrowOnlyCaws) {
  Open("16.4", "Crows");
  int finishes = 0;
  // Counts the finishes themselves, since a close-up that has already gone could not show a second
  // one.
  InteractableObjectEvents::instance->completeMinigame.Add(puzzle.Pointer(), [&](auto) { ++finishes; });
  WatchReactions();
  const std::vector<int> tune = {2, 4, 1, 1, 2, 3, 1, 4};
  for (const int crow : tune) Play("tap Crow" + std::to_string(crow));
  ASSERT_EQ(finishes, 1);
  // Throws away the reactions of the solving taps, so that the next list holds only the later
  // ones.
  TakeReactions();
  // Taps that still reach the crows are heard, but they neither begin a new try nor end one.
  for (const int crow : tune) {
    const RayHit hit{Driver::Object("Crow" + std::to_string(crow))->Get<Collider>()};
    // The press and release go straight to the puzzle with the crow's own collider as the hit. The
    // whole tune is repeated because it would finish a second time if it still counted.
    puzzle->Pressed(Vec3(0), hit);
    puzzle->Released(Vec3(0), true, hit);
  }
  EXPECT_EQ(TakeReactions(), (Steps{"Vrana2", "Vrana4", "Vrana1", "Vrana1", "Vrana2", "Vrana3", "Vrana1", "Vrana4"}));
  EXPECT_EQ(finishes, 1);
  // A hold left by one of these presses would still be listed here.
  EXPECT_TRUE(puzzle->blockingBugs.empty());
}

TEST_F(GraveyardTest, TheButtonPlaysTheTuneFromItsStartAndAnyTapStopsIt) {
  Open("16.4", "Crows");
  WatchReactions();
  Play("tap Button \n wait 0.8");
  // The first note sounds before the button's own reaction, and the second follows within 0.8
  // seconds.
  EXPECT_EQ(TakeReactions(), (Steps{"Vrana2", "vraneButtonClicked", "Vrana4"}));
  Play("tap Button \n wait 0.1");
  // Pressed in the middle of the tune, the button starts again at 2 instead of going on to the
  // third note, 1.
  EXPECT_EQ(TakeReactions(), (Steps{"Vrana2", "vraneButtonClicked"}));
  // Three seconds would bring several more notes if the tune were still playing.
  Play("tap Wheel0 \n wait 3");
  EXPECT_EQ(TakeReactions(), (Steps{"keypadClick"}));
  Play("tap Button \n wait 7");
  EXPECT_EQ(TakeReactions(), (Steps{"Vrana2", "vraneButtonClicked", "Vrana4", "Vrana1", "Vrana1", "Vrana2", "Vrana3",
                                    "Vrana1", "Vrana4"}));
}

TEST_F(GraveyardTest, TheWheelsGoRoundAndTheirCodeOpensTheGateToo) {
  Open("16.4", "Crows");
  const auto tap = [this](const std::string& wheel, int times) {
    for (int each = 0; each < times; ++each) Play("tap " + wheel);
  };
  // Ten taps are a full round back to 0, so the seven taps that follow count from there.
  tap("Wheel0", 10);
  EXPECT_TRUE(game.Holds("field Wheel0 VraneClick.currentIndex 0"));
  tap("Wheel0", 7);
  tap("Wheel1", 2);
  // Stops one short of the code 7, 2, 9, to show that the last tap alone opens the gate.
  tap("Wheel2", 8);
  EXPECT_TRUE(game.Holds("shown CrowsGame"));
  tap("Wheel2", 1);
  EXPECT_FALSE(game.Holds("shown CrowsGame"));
}

TEST_F(GraveyardTest, TheStencilSettlesOnlyInMoonlightAndNearerThanItsReach) {
  for (const auto& [moonlit, offset, settles] :
       {std::tuple{false, 0.0f, false}, {true, 0.28f, true}, {true, 0.3f, false}}) {
    SCOPED_TRACE(offset);
    // Each case starts the level afresh, so that moonlight from the one before does not carry
    // over.
    game.Quit();
    Play("level 16.4");
    if (moonlit) Play("tap Cloud \n wait 1");
    OpenZone("Stencil");
    const Ref<SceneObject> sheet = Driver::Object("Sheet");
    // The offset goes both ways, so 0.28 puts the sheet about 0.396 from the mark and 0.3 about
    // 0.424, on either side of the reach.
    sheet->SetLocalPosition(Driver::Object("Mark")->LocalPosition() + Vec3{offset, offset, 0});
    Play("tap Sheet \n expect reaction papirRelease");
    EXPECT_EQ(game.Holds("shown StencilGame"), !settles);
  }
}

TEST_F(GraveyardTest, TheStencilIsDraggedWithinSixAcrossAndFiveUpOrDown) {
  Open("16.4", "Stencil");
  const Vec3 centre = Driver::Object("StencilGame")->Position();
  // Asks for more than both limits at once, so each axis is held back separately: 9 becomes 6 and
  // 5.8 becomes 5.
  Play("drag Sheet StencilGame+9,5.8");
  EXPECT_NEAR(Driver::Object("Sheet")->Position().x, centre.x + 6, 0.001);
  EXPECT_NEAR(Driver::Object("Sheet")->Position().y, centre.y + 5, 0.001);
}

TEST_F(GraveyardTest, ABitIsOnItsPlaceWithinSixDegreesAcrossNought) {
  Open("16.5", "Keys");
  for (const auto& [angle, on] : {std::pair{95.9f, true}, {96.0f, false}, {84.1f, true}, {270.0f, false}}) {
    // Bit1 is the one released, so Bit0's result comes from the test of all the bits and not from
    // its own release. Bit0 wants 90 here: 95.9 is within reach, and 96.0, exactly six away, is
    // not.
    TurnBits({{"Bit1", 0}, {"Bit0", angle}});
    EXPECT_EQ(OnPlace("Bit0"), on) << angle;
  }
  PassFirstStage();
  // The second stage wants Bit0 at 0.
  for (const auto& [angle, on] : {std::pair{358.0f, true}, {5.9f, true}, {354.0f, false}}) {
    TurnBits({{"Bit0", angle}});
    EXPECT_EQ(OnPlace("Bit0"), on) << angle;
  }
}

TEST_F(GraveyardTest, ABitWithTwoGoodAnglesMayNotStandByItsPair) {
  Open("16.5", "Keys");
  PassFirstStage();
  // Bit3 at 90 is on its place when Bit4 is at 270 but not when Bit4 is at 100, so a good angle
  // alone is not enough. Both bits are good at 90 and at 270, as long as they stand opposite each
  // other.
  for (const auto& [bit3, bit4, on3, on4] : {std::tuple{90.0f, 100.0f, false, false},
                                             {90, 270, true, true},
                                             {270, 90, true, true},
                                             {270, 285, false, false}}) {
    TurnBits({{"Bit3", bit3}, {"Bit4", bit4}});
    EXPECT_EQ(OnPlace("Bit3"), on3) << bit3 << " " << bit4;
    EXPECT_EQ(OnPlace("Bit4"), on4) << bit3 << " " << bit4;
  }
}

TEST_F(GraveyardTest, AWrongTryTravelsButTurnsNothingOnAndASecondClickOnTheWayIsIgnored) {
  Open("16.5", "Keys");
  const Vec3 home = Driver::Object("KeyA")->Position();
  WatchReactions();
  TapNow("Button");
  Play("wait 0.5");
  // Comes while the key is still travelling; a second try would add another keyClick to the list
  // below.
  TapNow("Button");
  EXPECT_TRUE(puzzle->isAnimationActive);
  Play("wait 1.5");
  EXPECT_EQ(TakeReactions(), (Steps{"keyClick"}));
  EXPECT_NEAR(Distance(Driver::Object("KeyA")->Position(), home), 0, 0.001);
  EXPECT_NEAR(Driver::Object("KeyA")->LocalScale().x, 1.25, 0.001);
  EXPECT_FALSE(puzzle->isAnimationActive);
  EXPECT_FALSE(game.Holds("shown KeyB"));
  // Still the first stage.
  EXPECT_TRUE(game.Holds("field KeyA KljucRotate_16_5.currentCombination 0"));
}

TEST_F(GraveyardTest, ARightTryBringsTheSecondKeyAndTheSecondStageEndsIt) {
  Open("16.5", "Keys");
  WatchReactions();
  PassFirstStage();
  // The first reaction comes from the tap on the bit and keyClick from the button, as in a wrong
  // try; the others belong to the new key.
  EXPECT_EQ(TakeReactions(), (Steps{"pressKljucRotate", "keyClick", "newKey1", "newKeyActivated", "newKeyFade1"}));
  EXPECT_TRUE(game.Holds("shown Stage2"));
  TurnBits({{"Bit0", 0}, {"Bit1", 300}, {"Bit2", 150}});
  TurnBits({{"Bit3", 270}, {"Bit4", 90}});
  // Right angles alone finish nothing until the button tries them.
  EXPECT_TRUE(game.Holds("shown KeysGame"));
  Play("tap Button \n wait 0.1");
  // The finish comes at once and does not wait for the keys' journey.
  EXPECT_FALSE(game.Holds("shown KeysGame"));
  // The keys still go into the lock and come back, in view.
  Play("wait 0.3");
  EXPECT_NEAR(Distance(Driver::Object("KeyA")->Position(), Driver::Object("Keyhole")->Position()), 0, 0.001);
}

}  // namespace
