// The rules of the graveyard's puzzles that their walkthroughs do not show.
#include "minigames/puzzle_ending_test.h"

namespace {

class GraveyardTest : public PuzzleEndingTest {
 protected:
  static void SetAngles(float outer, float inner) {
    Driver::Object("Outer")->SetAngle(outer);
    Driver::Object("Inner")->SetAngle(inner);
  }
};

TEST_F(GraveyardTest, TheRingsMeetWithinFiveDegreesAcrossNoughtAtTheRelease) {
  for (const auto& [outer, inner, meet] :
       {std::tuple{358.0f, 2.0f, true}, {10, 15, true}, {10, 15.2f, false}, {200, 80, false}}) {
    SCOPED_TRACE(inner);
    Open("16.2", "Labyrinth");
    SetAngles(outer, inner);
    // A press without a turn still tries the rings, and each press says which ring it took.
    Play("tap Inner \n expect reaction UnutrasnjiLavirint");
    EXPECT_EQ(game.Holds("shown LabyrinthGame"), !meet);
    if (meet) {
      EXPECT_NEAR(Driver::Object("Outer")->Angle(), inner, 0.001);
    }
  }
}

TEST_F(GraveyardTest, ATurnFollowsTheFingerRoundTheCentreNotItsDistance) {
  Open("16.2", "Labyrinth");
  Play("tap Outer+0,3.3 \n expect reaction SpoljasnjiLavirint \n turn Outer+0,3.3 Outer 90");
  EXPECT_NEAR(Driver::Object("Outer")->Angle(), 130, 1);
  EXPECT_NEAR(Driver::Object("Inner")->Angle(), 250, 0.001);
}

TEST_F(GraveyardTest, APostGoesRoundItsHeightsByClicksAlone) {
  Open("16.3", "Jars");
  // Post2 starts at the highest of its heights; a drag is no click.
  Play("drag Post2 Post2+0,-1 \n wait 0.5");
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, 2.2, 0.001);
  Play("tap Post2 \n expect reaction StubMove \n wait 0.8");
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, -1.1, 0.001);
  // Two quick taps: the second sends it on from wherever it is.
  TapNow("Post2");
  Play("wait 0.05");
  TapNow("Post2");
  Play("wait 0.8");
  EXPECT_NEAR(Driver::Object("Post2")->LocalPosition().y, 1.1, 0.001);
  EXPECT_TRUE(game.Holds("shown JarsGame"));
}

TEST_F(GraveyardTest, SkippedThePostsGlideHomeAndTheSecondSinksASecondLater) {
  Open("16.3", "Jars");
  Skip();
  Play("wait 0.9");
  for (const auto& [post, height] : {std::pair{"Post0", 1.1f}, {"Post1", 2.2f}, {"Post2", 0.0f}, {"Post3", -1.1f}}) {
    EXPECT_NEAR(Driver::Object(post)->LocalPosition().y, height, 0.001) << post;
  }
  Play("wait 1");
  EXPECT_NEAR(Driver::Object("Post1")->LocalPosition().y, -1.45, 0.001);
  EXPECT_FALSE(game.Holds("shown JarsGame"));
}

}  // namespace
