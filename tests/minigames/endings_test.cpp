// How the puzzles end: what each reports, and whether before or after it finishes.
#include "minigames/puzzle_ending_test.h"
#include "support/walkthroughs.h"

namespace {

// One row of the table below: where a puzzle stands and the exact reports expected of it for each
// way of ending. The lists are compared whole, so both the order and the repeats count, and an
// empty list demands that nothing is reported.
struct Ending {
  std::string level, zone;
  std::vector<std::string> whenSolved, whenSkipped;
};

// Joins the shared fixture with the table, so every row runs both tests separately and a failure
// names its own puzzle.
class EndingTest : public PuzzleEndingTest, public testing::WithParamInterface<Ending> {};

// Watching begins once the puzzle is open and before the skip, so that no report the skip causes
// is missed. Unlike the test below, this one runs no walkthrough.
TEST_P(EndingTest, WhenSkipped) {
  Open(GetParam().level, GetParam().zone);
  WatchEnding();
  Skip();
  // The list is read only after a further second, so that late reports count too, among them
  // surplus ones that would make the list longer than expected.
  Play("wait 1");
  EXPECT_EQ(ending, GetParam().whenSkipped);
}

/// The walkthrough is left after the puzzle, as it can no longer see what it waits for.
TEST_P(EndingTest, WhenSolved) {
  // The puzzle cannot be watched from the start, because it is not to be found until the
  // walkthrough has led to it. This hook therefore looks for it before each press.
  game.beforePress = [this] {
    // The zone's name is used in two ways: "Rings" gives the object "RingsGame" here and the path
    // "Zones/Rings" below.
    const Ref<SceneObject> open = Scene::Find(GetParam().zone + "Game");
    // Until the close-up is there, there is nothing to watch. Once `puzzle` is set the watch has
    // begun, and returning here keeps later presses from starting a second one.
    if (!open || puzzle) return;
    // The controller is sought below this row's own zone, as a level may hold several puzzles: 4.4
    // has rows for Paper, Padlock and Swords, and the same walkthrough serves all three.
    puzzle = Driver::Object("Zones/" + GetParam().zone)->GetBelow<MiniGameInputController>();
    WatchEnding();
  };
  game.afterStep = [this] {
    // Throwing out of the hook is what ends the walkthrough. It happens at the first "finish", so
    // in a row with `kFinishFirst` the "completed" has yet to come.
    if (std::ranges::count(ending, "finish") > 0) throw Arrived();
  };
  // This is a check as well as a way to stop: a walkthrough that runs to its end without the
  // puzzle ever reporting "finish" throws nothing and fails here.
  EXPECT_THROW(game.RunFile(WalkthroughOf(GetParam().level)), Arrived);
  // The hook has to go before any more frames are played. The list still holds "finish", so the
  // next step would throw `Arrived` again, this time out of the wait below.
  game.afterStep = nullptr;
  // Gathers what follows the finish. Without this second, {"finish", "completed"} would be read as
  // {"finish"} alone.
  Play("wait 1");
  EXPECT_EQ(ending, GetParam().whenSolved);
}

// The first two hold the same reports in opposite order, and swapping them in a row makes it fail.
// All three must stay above the table, which copies them when it is initialised: within a file
// that happens in the order of definition.
const std::vector<std::string> kReportFirst = {"completed", "finish"}, kFinishFirst = {"finish", "completed"},
                               kPlainSkip = {"skipped", "finish"};

// A row reads level, close-up, reports when solved, reports when skipped. Repeats are meant
// literally: skipping Gears in 1.4 gives "finish" both before and after "completed", and solving
// Bridge in 11.4 gives "completed" twice. For Padlock in 4.4 the empty list says that a skip
// reports nothing. The pair of level and close-up must be unique, since the test's name is made
// from it.
const Ending kEndings[] = {
    {"1.1", "Rings", kReportFirst, kPlainSkip},
    {"1.2", "Fountain", kReportFirst, kPlainSkip},
    {"1.4", "Gears", kReportFirst, {"skipped", "finish", "completed", "finish"}},
    {"2.2", "Panes", kReportFirst, {"skipped", "completed", "finish"}},
    {"2.3", "PaintBox", kFinishFirst, kPlainSkip},
    {"2.5", "Mailbox", kReportFirst, kPlainSkip},
    {"3.1", "Books", kFinishFirst, kPlainSkip},
    {"3.4", "Chess", kReportFirst, kPlainSkip},
    {"3.5", "Gyroscope", kReportFirst, kPlainSkip},
    {"4.4", "Paper", kReportFirst, kPlainSkip},
    {"4.4", "Padlock", {"finish"}, {}},
    {"4.4", "Swords", {"finish"}, {"finish"}},
    {"4.5", "Helmets", kReportFirst, kPlainSkip},
    {"5.1", "Flakes", kFinishFirst, {"skipped", "finish", "completed"}},
    {"5.3", "Larder", kReportFirst, kPlainSkip},
    {"5.4", "FoodChain", kFinishFirst, kPlainSkip},
    {"5.5", "Owl", kReportFirst, kPlainSkip},
    {"6.3", "Molds", kFinishFirst, kPlainSkip},
    {"6.5", "Cards", kFinishFirst, kPlainSkip},
    {"7.1", "Box", kReportFirst, kPlainSkip},
    {"7.2", "Calendar", kReportFirst, kPlainSkip},
    {"7.2", "Mosaic", {"finish"}, {}},
    {"7.3", "Floor", kReportFirst, {"finish"}},
    {"7.3", "Tablet", {"finish"}, {}},
    {"7.5", "Anvil", {"finish"}, {"finish"}},
    {"8.3", "Pump", kReportFirst, kPlainSkip},
    {"8.5", "Helm", kReportFirst, kPlainSkip},
    {"8.5", "Track", kFinishFirst, kPlainSkip},
    {"9.3", "Hive", kFinishFirst, kPlainSkip},
    {"9.4", "Feeding", kReportFirst, kPlainSkip},
    {"10.1", "Sand", kFinishFirst, kPlainSkip},
    {"10.2", "PaperFish", kReportFirst, kPlainSkip},
    {"10.2", "PaperCamel", {"finish"}, {"finish"}},
    {"10.4", "Dial", {"finish"}, {}},
    {"10.5", "Tomb", kReportFirst, kPlainSkip},
    {"11.1", "Handles", kFinishFirst, kPlainSkip},
    {"11.3", "Scarabs", kFinishFirst, kPlainSkip},
    {"11.4", "Bridge", {"completed", "completed", "finish"}, kPlainSkip},
    {"11.5", "Lion", kFinishFirst, kPlainSkip},
    {"12.3", "Pearls", kFinishFirst, kPlainSkip},
    {"12.3", "Blocks", kReportFirst, kPlainSkip},
    {"12.4", "Scale", kReportFirst, kPlainSkip},
    {"12.4", "Flags", {"finish"}, {}},
    {"12.5", "Diamonds", kReportFirst, kPlainSkip},
    {"13.5", "Picklock", kReportFirst, kPlainSkip},
    {"14.1", "Helmet", {"finish"}, {"finish"}},
    {"14.2", "Safe", {"finish"}, {"finish"}},
    {"14.3", "Pillar", {"finish"}, {}},
    {"14.4", "Hatch", kReportFirst, kPlainSkip},
    {"14.5", "Shells", kFinishFirst, kPlainSkip},
    {"15.2", "Coconuts", kReportFirst, {"skipped", "finish"}},
    {"15.3", "Gate", kReportFirst, kPlainSkip},
    {"15.4", "Bolts", kReportFirst, kPlainSkip},
    {"16.2", "Labyrinth", kReportFirst, kPlainSkip},
    {"16.3", "Jars", kReportFirst, kPlainSkip},
    {"16.4", "Stencil", kFinishFirst, kPlainSkip},
    {"16.4", "Crows", kFinishFirst, kPlainSkip},
    {"16.5", "Keys", kReportFirst, kPlainSkip},
    {"17.2", "Ring", kReportFirst, kPlainSkip},
    {"17.2", "Coffer", {"finish"}, {}},
    {"17.3", "Seal", kReportFirst, kPlainSkip},
    // Its skip lays the eggs first and finishes only after 1.25 s.
    {"18.1", "PlateLeft", kFinishFirst, kPlainSkip},
    {"18.1", "PlateRight", kFinishFirst, kPlainSkip},
    {"18.2", "StarDial", kReportFirst, kPlainSkip},
    {"18.2", "Lift", kFinishFirst, kPlainSkip},
    {"18.3", "Numbers", kReportFirst, kPlainSkip},
    {"18.3", "Forge", kReportFirst, kPlainSkip},
    {"18.4", "Vault", {"finish"}, {"finish"}},
    {"18.5", "NumberTablet", {"finish"}, {"finish"}},
    {"18.5", "Horns", kFinishFirst, kPlainSkip},
    {"19.1", "Metallophone", kFinishFirst, kPlainSkip},
    {"19.3", "Tray", kReportFirst, {"finish"}},
    {"19.4", "Chains", kFinishFirst, kPlainSkip},
    {"19.5", "Dominoes", kReportFirst, kPlainSkip},
    {"20.2", "Mirror", kReportFirst, kPlainSkip},
    {"20.4", "Octagons", kReportFirst, kPlainSkip},
    {"21.1", "Strips", {"finish"}, {"finish"}},
    {"21.1", "Frogs", {"finish"}, {"finish"}},
    {"21.2", "Turtle", {"finish"}, {}},
    {"21.3", "Heron", {"finish"}, {"finish"}},
    {"22.1", "Latches", {"finish"}, {"finish"}},
    {"22.2", "Sarcophagus", {"finish"}, {"finish"}},
    {"22.3", "Blades", {"finish"}, {"finish"}},
    {"22.5", "Vault", {"finish"}, {"finish"}},
    {"23.1", "Chimes", {"finish"}, {"finish"}},
    {"23.2", "Ramp", {"finish"}, {"finish"}},
    {"23.3", "Tiles", {"finish"}, {"finish"}},
    {"23.4", "Stair", {"finish"}, {"finish"}},
    {"23.4", "Moonseal", {"finish"}, {"finish"}},
    {"23.5", "Eyes", {"finish"}, {"finish"}},
    {"23.5", "StarRings", {"finish"}, {"finish"}},
    {"24.1", "Trunk", {"finish"}, {"finish"}},
    {"24.2", "Marbles", {"finish"}, {"finish"}},
    {"24.2", "Rack", {"finish"}, {"finish"}},
    {"24.3", "Pegs", {"finish"}, {"finish"}},
    {"24.3", "Lock", {"finish"}, {"finish"}},
    {"24.3", "Jewels", {"finish"}, {"finish"}},
    {"24.4", "Doll", {"finish"}, {"finish"}},
    {"24.5", "Tarot", {"finish"}, {"finish"}},
    {"24.5", "KeyBoard", {"finish"}, {"finish"}},
    {"25.2", "Slate", {"finish"}, {"finish"}},
    {"25.2", "Rack", {"finish"}, {"finish"}},
    {"25.3", "Locker", {"finish"}, {"finish"}},
    {"25.4", "Fishes", {"finish"}, {"finish"}},
    {"26.2", "Hexes", {"finish"}, {"finish"}},
    {"26.2", "Wrenches", {"finish"}, {"finish"}},
    {"26.2", "Keypad", {"finish"}, {"finish"}},
    {"26.3", "Rig", {"finish"}, {"finish"}},
    {"26.3", "Laps", {"finish"}, {"finish"}},
    {"27.1", "Gems", {"finish"}, {"finish"}},
    {"27.2", "Poster", {"finish"}, {"finish"}},
    {"27.4", "Fireflies", {"finish"}, {"finish"}},
    {"27.5", "Lamps", {"finish"}, {"finish"}},
    {"28.1", "Gauge", {"finish"}, {"finish"}},
    {"28.1", "Prints", {"finish"}, {"finish"}},
    {"28.1", "Mailbox", {"finish"}, {"finish"}},
    {"28.1", "Phone", {"finish"}, {"finish"}},
    {"28.2", "BusWindow", {"finish"}, {"finish"}},
    {"28.2", "Wiring", {"finish"}, {"finish"}},
    {"28.3", "Paints", {"finish"}, {"finish"}},
    {"28.5", "Gears", {"finish"}, {"finish"}},
    {"29.1", "Porthole", {"finish"}, {"finish"}},
    {"29.2", "Crane", {"finish"}, {"finish"}},
    {"29.3", "Picture", {"finish"}, {"finish"}},
    {"30.1", "Cellar", {"finish"}, {"finish"}},
    {"30.3", "Guitar", {"finish"}, {"finish"}},
    {"30.3", "Harp", {"finish"}, {"finish"}},
    {"30.3", "Table", {"finish"}, {"finish"}},
    {"30.4", "Mugs", {"finish"}, {"finish"}},
    {"30.5", "Plates", {"finish"}, {"finish"}},
    {"30.5", "Eagle", {"finish"}, {"finish"}},
    {"31.4", "Diamonds", {"finish"}, {"finish"}},
    {"31.5", "Hatch", {"finish"}, {"finish"}},
};

// Named by level and close-up, as two levels may name a close-up alike.
INSTANTIATE_TEST_SUITE_P(Puzzles, EndingTest, testing::ValuesIn(kEndings), [](const auto& puzzle) {
  std::string name = puzzle.param.level + "_" + puzzle.param.zone;
  // GoogleTest accepts only letters, digits and underscores in such a name, so "10.2" with
  // "PaperFish" becomes "10_2_PaperFish".
  std::ranges::replace(name, '.', '_');
  return name;
});

}  // namespace
