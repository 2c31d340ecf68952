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

}  // namespace
