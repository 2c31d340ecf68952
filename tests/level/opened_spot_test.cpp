// A close-up's spot in the room shows what solving it opened, whether it was solved or skipped, and only once its
// close-up has closed.
#include "engine/render/sprite.h"
#include "support/game_test.h"

namespace {

struct Opening {
  const char* how;
  const char* zone;
  const char* opened;
  const char* toTheCloseUp;
  const char* toTheEnd;
};
// GoogleTest prints a failing case through this overload, so the message names the way of ending
// instead of dumping the struct.
void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.how; }

class OpenedSpotTest : public GameTest, public testing::WithParamInterface<Opening> {
 protected:
  /// The picture that the spot in the room shows.
  static std::string Shown(const std::string& zone) {
    const Ref<SceneObject> spot = Driver::Object(zone + "/Spot");
    const Ref<SceneObject> opened = spot->Find("Opened");
    // An active Opened child wins over the spot's own sprite. The null check comes first, so a
    // spot without such a child falls through to its own picture.
    if (opened && opened->IsActive()) return opened->Get<Sprite>()->image.Path();
    return spot->Get<Sprite>()->IsEnabled() ? spot->Get<Sprite>()->image.Path() : "nothing";
  }
};

const Opening kOpenings[] = {
    {"Solved", "FrontDoor", "levels/2.1/garden.svg#door_open",
     "level 2.1 \n tap Can \n drag Bar/Can Pump \n until shown FullCan \n tap FullCan \n drag Bar/FullCan Bed \n "
     "wait 1.6 \n tap FrontDoor \n ready",
     "code 4 1 5 3"},
    {"Skipped", "Tray", "levels/19.3/blocks.svg#spot_open",
     "level 19.3 \n tap Cover \n until shown Shears \n tap Shears \n drag Bar/Shears Vines \n until not shown Vines \n "
     "tap Tray \n ready",
     "tap HelpButton \n wait 0.5 \n tap PuzzleSkipButton"},
};

TEST_P(OpenedSpotTest, TheSpotChangesToItsOpenedPictureOnceItsCloseUpHasClosed) {
  const Opening& opening = GetParam();
  Play(opening.toTheCloseUp);
  const std::string closed = Shown(opening.zone);
  // If the spot showed the opened picture from the start, the last comparison would pass without
  // any change.
  EXPECT_NE(closed, opening.opened);

  Play(opening.toTheEnd);
  // Solving and skipping both lead to the zone's solved reaction. At that moment the old picture
  // must still stand, and the new one is due only after the three seconds that follow.
  Play(fmt::format("until reaction '{} solved'", opening.zone));
  EXPECT_EQ(Shown(opening.zone), closed) << "it changed behind its own close-up";
  Play("wait 3");
  EXPECT_EQ(Shown(opening.zone), opening.opened);
}

INSTANTIATE_TEST_SUITE_P(Kit, OpenedSpotTest, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& info) { return std::string(info.param.how); });

}  // namespace
