/*
 * Opens and closes nested zoom zones through scripted taps and direct calls on the single
 * ZoomZoneController, then asks that controller which zone is on top. Zones close from the top
 * down, and "default" is the answer when none is open. Blocks, requests to close all and zones
 * waiting to open are state that the controller holds between calls, so several tests restart the
 * level or open zones again to show that nothing is left over.
 */
#include "level/level_test.h"
#include "level/zones/zoom_zone_controller.h"

namespace {

class ZoomZoneTest : public LevelTest {
 protected:
  static ZoomZoneController& Zones() { return *ZoomZoneController::instance; }
  std::string TopWhenStill() {
    Play("wait 2");
    return Zones().GetOpenedZoomZoneId();
  }
};

TEST_F(ZoomZoneTest, ZonesNestAndCloseTopFirst) {
  Play("level 1.1 \n tap Cupboard \n tap DrawerSpot \n tap BoxSpot \n ready");
  EXPECT_EQ(Zones().GetParentName("Box"), "Cupboard");
  EXPECT_EQ(Zones().GetParentName("Nowhere"), "default");
  EXPECT_EQ(Driver::Object("Pearl")->tag, "colliderTag");
  EXPECT_EQ(Driver::Object("BoxSpot")->tag, "Untagged");

  // What lies under the top zone is shielded.
  Play("tap CupboardSpot \n expect not log FindZoomZoneAndOpen \n tap CloseZone");
  EXPECT_EQ(TopWhenStill(), "Drawer");
  Zones().CloseAllZoomZones();
  EXPECT_EQ(TopWhenStill(), "default");
}

TEST_F(ZoomZoneTest, ClosingAllWithNoneOpenDoesNotCatchALaterClose) {
  Play("level 1.1");
  Zones().CloseAllZoomZones();
  // A request to close all that was still pending from the line above would take Cupboard along
  // with Drawer, and the top would be "default".
  Play("tap Cupboard \n tap DrawerSpot \n tap CloseZone");
  EXPECT_EQ(TopWhenStill(), "Cupboard");
}

TEST_F(ZoomZoneTest, ABlockOnClosingRestartsAndEndsWithTheLevel) {
  Play("level 1.1 \n tap Cupboard \n ready");
  Zones().DisableCloseZoomZoneForDuration(2);
  Play("wait 1");
  Zones().DisableCloseZoomZoneForDuration(2);
  // The first block would end at 2 s, but the second call at 1 s moves the end to 3 s, so this tap
  // at about 2.5 s is still refused. The two seconds in TopWhenStill then run past the end, and
  // the flag reads false.
  Play("wait 1.5 \n tap CloseZone");
  EXPECT_EQ(TopWhenStill(), "Cupboard");
  EXPECT_FALSE(Zones().blockClosingZoomZone);

  Zones().BlockClosingZoomZone(true);
  Order().RestartLevel();
  Play("wait 1.1 \n level 1.1 \n tap Cupboard \n tap CloseZone");
  EXPECT_EQ(TopWhenStill(), "default");
}

TEST_F(ZoomZoneTest, AZoneThatWaitedToOpenIsForgottenWithItsLevel) {
  Play("level 1.1 \n tap Cupboard \n ready");
  Zones().BlockClosingZoomZone(true);
  Zones().CloseAllZoomZones(Zones().GetZoomZoneFromInteractableName("Aquarium"), true, false);
  Order().RestartLevel();
  Play("wait 1.1 \n level 1.1 \n tap Cupboard \n tap CloseZone");
  EXPECT_EQ(TopWhenStill(), "default");
}

TEST_F(ZoomZoneTest, TheHandLeadsOutOfAWrongZoneAndIntoTheRightOne) {
  Play("level 1.1 \n tap Aquarium \n follow reaction 'Pearl tapped'");
  EXPECT_EQ(Zones().GetOpenedZoomZoneId(), "Box");
}

TEST_F(ZoomZoneTest, OnlyNearlySquareScreensShrinkZonesAndTheCloseButtonKeepsToTheirCorner) {
  std::vector<Vec2> closeButtonInZone;
  for (const auto& [height, shrinks] : {std::pair(600, false), std::pair(750, true)}) {
    game.options.width = 1000;
    game.options.height = height;
    Play("level 1.1 \n tap Cupboard \n ready");
    EXPECT_EQ(Zones().isFourThree(), shrinks);
    const Ref<SceneObject> content = Driver::Object("Cupboard")->Child(0);
    const Vec2 offset = Driver::Object("CloseZone")->Position() - content->Position();
    // Dividing by the content's scale gives the offset in the zone's own units, so the shrunk zone
    // can be compared with the full one.
    closeButtonInZone.push_back(offset / content->WorldScale().x);
    game.Quit();
  }
  EXPECT_NEAR(closeButtonInZone[1].x, closeButtonInZone[0].x, 0.05);
  EXPECT_NEAR(closeButtonInZone[1].y, closeButtonInZone[0].y, 0.05);
}

}  // namespace
