// The rules of the fantasy garden's puzzles that their walkthroughs do not show.
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/chapters01_10/chapter06/memory_cards.h"
#include "minigames/puzzle_ending_test.h"

namespace {

// Drives the windmill, sand tray and card puzzles with scripted input and reads the result from
// colliders, positions, reactions and the steps of the ending. LayMolds sets up a chosen layout,
// which PlaceAt and IsOn then measure against the places. The card tests look cards up by pairing
// id, so they do not depend on how the cards lie.
class FantasyGardenTest : public PuzzleEndingTest {
 protected:
  /// Opens the sand tray with mold i on `places[i]`.
  void LayMolds(std::array<int, 6> places) {
    Open("6.3", "Molds");
    // Moved directly, with no press or release. The layout {6, 1, 2, 3, 4, 5} puts Mold0 on Place6
    // and leaves Place0 free.
    for (int i = 0; i < 6; ++i) Driver::Object(fmt::format("Mold{}", i))->SetPosition(PlaceAt(places[i]));
    // A tap makes the puzzle look again at which places are taken.
    Play("tap Mold5 \n ready");
  }
  static Vec3 PlaceAt(int place) { return Driver::Object(fmt::format("Place{}", place))->Position(); }
  static bool IsOn(std::string_view mold, int place) {
    return Distance(Driver::Object(mold)->Position(), PlaceAt(place)) < 0.05f;
  }

  /// The names of the two cards of a pair.
  static std::vector<std::string> Pair(int pairingId) {
    std::vector<std::string> names;
    for (const auto card : Scene::FindAll<MemoryBlock6_5>()) {
      if (card->pairingId == pairingId) names.push_back(card->object->name);
    }
    return names;
  }
  static bool ShowsFlower(std::string_view card) { return The<SpriteMask>(card)->IsLive(); }
};

TEST_F(FantasyGardenTest, AWindmillCannotBeTappedWhileItSpins) {
  // The spin is still on after 1.8 seconds and over 0.4 seconds later, when the second tap starts
  // the sound of a new turn.
  Play("level 6.1 \n tap Windmill0 \n wait 1.8");
  EXPECT_FALSE(The<BoxCollider>("Windmill0")->IsEnabled());
  Play("wait 0.4 \n tap Windmill0 \n until sound Mnigame_6_1_Paperwindmill_turn_01");
  EXPECT_FALSE(The<BoxCollider>("Windmill0")->IsEnabled());
}

TEST_F(FantasyGardenTest, AMoldSlidesToTheNearerEndOfItsTrack) {
  LayMolds({6, 1, 2, 3, 4, 5});
  // Let go 1.2 to the left of Place6 the mold returns there, but at 1.6 it goes on to Place7, so
  // the middle of the track lies between the two.
  Play(
      "press Mold0 \n expect reaction pickup1 \n move Place6+-1.2,0.3 0.3 \n release \n expect reaction release1 \n "
      "ready");
  EXPECT_TRUE(IsOn("Mold0", 6));
  Play("drag Mold0 Place6+-1.6,0.3 \n ready");
  EXPECT_TRUE(IsOn("Mold0", 7));
}

TEST_F(FantasyGardenTest, AMoldPassesOverAFreePlaceAndABumpSendsItBackThere) {
  LayMolds({6, 1, 2, 3, 5, 4});
  // Place7 is free and Place2 holds Mold2, so the bump comes there. The finger stays down, yet the
  // later move to Place8 must not carry the mold along.
  Play("press Mold0 \n move Place7+0.2,0.1 0.5 \n move Place2 0.5 \n expect log FlowersCollided");
  Play("move Place8 0.3");
  EXPECT_TRUE(IsOn("Mold0", 7));
  EXPECT_TRUE(IsOn("Mold2", 2));
  Play("release \n wait 0.1");
  EXPECT_FALSE(puzzle->isAnimationActive);
}

TEST_F(FantasyGardenTest, ABumpThatSendsTheLastMoldHomeFinishesOnce) {
  LayMolds({6, 1, 2, 3, 4, 5});
  WatchEnding();
  // Molds 1 to 5 already lie on the places of their own numbers. Mold0 passes the free Place0,
  // bumps into Mold1 on Place1 and is sent back to Place0, which completes the layout. The release
  // that follows must not finish the puzzle again.
  Play("press Mold0 \n move Place0 0.5 \n move Place1 0.5 \n release \n wait 0.5");
  EXPECT_EQ(ending, (Steps{"finish", "completed"}));
}

TEST_F(FantasyGardenTest, AFaceUpCardTakesNoTapAndAWrongPairTurnsBack) {
  Open("6.5", "Cards");
  const auto found = Pair(4), first = Pair(0), second = Pair(1);
  // The second tap on the same card must not match it with itself.
  Play(fmt::format("tap {0} \n expect reaction memoryFirstSelected1 \n tap {0} \n expect not reaction memoryCorrect",
                   found[0]));
  Play(fmt::format("tap {} \n expect reaction memoryCorrect", found[1]));
  // The card already found is tapped first. If it counted, it would make a pair with first[0] and
  // leave second[0] over.
  Play(fmt::format("tap {} {} {} \n expect reaction memoryWrong \n wait 0.4", found[0], first[0], second[0]));
  EXPECT_TRUE(ShowsFlower(first[0]) && ShowsFlower(second[0]));
  // It is opened again before it has turned back.
  Play(fmt::format("tap {} \n expect reaction memoryFirstSelected1 \n wait 1.5", second[0]));
  Play("key back \n wait 0.5");
  The<ZoomZoneClickObject>("Zones/Cards")->ForceOpenZoomZone();
  Play("ready \n wait 0.5");
  EXPECT_FALSE(ShowsFlower(first[0]));
  EXPECT_TRUE(ShowsFlower(second[0]) && ShowsFlower(found[0]) && ShowsFlower(found[1]));
}

TEST_F(FantasyGardenTest, TheLastPairFinishesBeforeItIsReported) {
  Open("6.5", "Cards");
  WatchEnding();
  // The ending must still be empty before each of the eight pairs, the last one included.
  for (int id = 0; id < 8; ++id) {
    EXPECT_TRUE(ending.empty());
    for (const std::string& card : Pair(id)) game.Tap(card);
  }
  EXPECT_EQ(ending, (Steps{"finish", "completed"}));
}

}  // namespace
