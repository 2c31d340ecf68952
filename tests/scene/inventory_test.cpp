/*
 * Follows items from the room into the bar and from there onto targets, into other items or into a
 * zone. An item needs a thing in the room and a slot in the bar under the same name, told apart
 * here by the paths Things/ and Bar/. Collect plays the pick-up by hand, while AutoCollect and
 * ShowInAssetbar start it from code, so those tests have to wait for the flight before they read
 * the bar. Goals decide whether a drop is good, and with it whether the item is used up.
 */
#include "engine/widgets/box.h"
#include "engine/widgets/controls/scroll_view.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/interactables/collectable_object.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/room_test.h"

namespace {

constexpr const char* kDropSpot = R"("DropSpotObject": {})";
constexpr const char* kTakeCup = R"(["Collected", "Cup"])";

TEST_P(BothReadersTest, AnItemIsCollectedInItsTurnAndUsedUpByGoodDropsOnly) {
  Enter({Item("Cup", {-3, 0}, 2) + Thing("Lid", {-3, 3, 0}, R"("ClickEventObject": {})") +
             Thing("Well", {0, 0, 0}, kDropSpot) + Thing("Dog", {0, 3, 0}, kDropSpot) +
             Thing("Rock", {0, -3, 0}, kDropSpot),
         Goal("open", R"(["Clicked", "Lid"])") + Goal("taken", kTakeCup, R"("dependentTasks": "#open")") +
             Goal("filled", R"(["DroppedOn", ["Cup", "Well"], "", 2])",
                  R"("nonFlowConditions": [["DroppedOn", ["Cup", "Dog"], "sniff"]])"),
         Slot("Cup")});
  // The first attempt must fail, because the goal that wants the cup depends on the lid, which is
  // still closed.
  Collect("Cup");
  EXPECT_TRUE(Shown("Things/Cup") && !Shown("Bar/Cup"));
  Tap("Lid");
  Collect("Cup");
  EXPECT_TRUE(!Shown("Things/Cup") && Shown("Bar/Cup"));

  // Three kinds of drop in turn. Rock is wanted by nobody and only gives the negative sound. Dog
  // belongs to a side condition, which fires without using up the cup. Well is wanted twice, so
  // the cup has to survive the first drop there and leave after the second. Had Dog counted as a
  // use, the cup would already be gone after the first Well.
  Drag("Bar/Cup", "Rock");
  Play("expect sound Negative_Gameplay \n expect not shown Things/Cup");
  EXPECT_FALSE(AssetBar::instance->selected);
  Drag("Bar/Cup", "Dog");
  EXPECT_TRUE(Fired("sniff"));
  Drag("Bar/Cup", "Well");
  EXPECT_TRUE(Shown("Bar/Cup"));
  Drag("Bar/Cup", "Well");
  EXPECT_TRUE(Fired("filled"));
  EXPECT_FALSE(Shown("Bar/Cup"));
  // The drags must not leave zooming switched off behind them.
  EXPECT_TRUE(CameraMoveController::instance->IsZoomEnabled());
}

TEST_F(RoomTest, ASelectedItemIsDroppedByATapWhichIsThenNoClick) {
  Enter({Item("Cup", {-3, 0}) + Thing("Well", {0, 0, 0}, R"("DropSpotObject": {}, "DropSpotClickableObject": {})"),
         Goal("taken", kTakeCup) + Goal("chosen", R"(["Selected", "Cup"])") + Goal("put", R"(["Deselected", "Cup"])") +
             Goal("filled", R"(["DroppedOn", ["Cup", "Well"]])") + Goal("echo", R"(["Clicked", "Well"])"),
         Slot("Cup")});
  Collect("Cup");
  Tap("Bar/Cup");
  EXPECT_TRUE(Fired("chosen"));
  // A tap on the selected item puts it back, so the next tap is needed to have it in hand for the
  // well.
  Tap("Bar/Cup");
  EXPECT_TRUE(Fired("put"));
  Tap("Bar/Cup");
  // Well answers both drops and clicks. With an item in hand the tap is spent on the drop, and
  // only the next, empty-handed tap may count as a click.
  Tap("Well");
  EXPECT_TRUE(Fired("filled") && !Fired("echo"));
  Tap("Well");
  EXPECT_TRUE(Fired("echo"));
}

TEST_F(RoomTest, WhatAnItemLayOnDoesNotTakeItsFirstDrop) {
  // The cup lies half a unit from the well, so it is in contact with its later target at the
  // moment it is collected.
  Enter({Item("Cup", {0, 3}) + Thing("Well", {0.5, 3, 0}, kDropSpot),
         Goal("taken", kTakeCup) + Goal("filled", R"(["DroppedOn", ["Cup", "Well"]])"), Slot("Cup")});
  Collect("Cup");
  // Released far from the well. The drop must be judged by this place, not by the contact
  // remembered from where the cup lay.
  Drag("Bar/Cup", "4,-3");
  EXPECT_FALSE(Fired("filled"));
  // With the item selected, a press on the backdrop takes it up.
  Tap("Bar/Cup");
  Drag("-4,-3", "Well");
  EXPECT_TRUE(Fired("filled"));
}

TEST_F(RoomTest, PriorityAndAnOpenZoneDecideAmongTargets) {
  Enter({Item("Cup", {-3, 0}, -1) + Thing("Near", {0.3, 0, 0}, kDropSpot) +
             Thing("Far", {-0.3, 0, 0}, R"("DropSpotObject": {}, "DropSpotPriority": {})") +
             Thing("Spot", {0, 3, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         Goal("taken", kTakeCup) + Goal("near", R"(["DroppedOn", ["Cup", "Near"]])") +
             Goal("far", R"(["DroppedOn", ["Cup", "Far"]])"),
         Slot("Cup"), Zone("Box")});
  Collect("Cup");
  // The release is within reach of both spots, which are only 0.6 apart. Exactly one may take the
  // item, and it has to be the one with DropSpotPriority.
  Drag("Bar/Cup", "-0.4,0");
  EXPECT_TRUE(Fired("far") && !Fired("near"));
  Tap("Spot");
  // The cup, made with -1, is still in the bar after the good drop. With the zone open, a spot of
  // the room behind it must not take the item, even though a goal waits for it.
  Drag("Bar/Cup", "Near");
  EXPECT_FALSE(Fired("near"));
}

TEST_F(RoomTest, PiecesAreCountedInTheirParentsSlot) {
  // The two pieces get slots inside Map instead of slots of their own. The "each" entry makes one
  // child per name, and each child has the name of the thing that it stands for.
  Enter({.things = Item("Left", {-3, 0}) + Item("Right", {3, 0}),
         .slots = Slot("Map", R"("components": { "InventoryObjectCollection": {
                                   "completeIndex": 2, "hasCounter": true, "amountText": "Count" } },
             "children": [{ "name": "Count", "components": { "Text": {} } },
               { "each": ["Left", "Right"], "name": "$0", "active": false,
                 "components": { "Box": {}, "InventoryObjectCollection": {} } }])")});
  The<CollectableObject>("Things/Left")->AutoCollect();
  Play("wait 1.5 \n expect text Count 1/2");
  EXPECT_FALSE(The<InventoryObjectCollection>("Map")->isComplete());
  // The second piece takes the other way into the bar; both ways have to raise the counter.
  The<CollectableObject>("Things/Right")->ShowInAssetbar();
  Play("wait 0.3 \n expect text Count 2/2");
  EXPECT_TRUE(The<InventoryObjectCollection>("Map")->isComplete());
  // Only Map counts as an asset, not the pieces inside it.
  EXPECT_EQ(AssetBar::instance->getNumberOfActiveAssets(), 1);
}

TEST_F(RoomTest, ASlotTakenOutOfTheBarWhileItsItemFliesInStaysOut) {
  Enter({Item("Cup", {-3, 0}) + Item("Jug", {3, 0}), Goal("taken", kTakeCup), Slot("Cup") + Slot("Jug")});
  The<CollectableObject>("Things/Cup")->AutoCollect();
  The<CollectableObject>("Things/Jug")->AutoCollect();
  Play("wait 0.2");
  // Called 0.2 seconds after the start, while both items are still on their way. The cup's arrival
  // must not put its slot back. The jug flies at the same time and shows that arrivals as such
  // still work.
  The<InventoryObjectCollection>("Bar/Cup")->RemoveFromAssetbar();
  Play("wait 3 \n expect not shown Bar/Cup \n expect shown Bar/Jug");
  EXPECT_EQ(AssetBar::instance->getNumberOfActiveAssets(), 1);
}

TEST_F(RoomTest, AnUnfinishedItemOpensItsZoneWithOrWithoutAnotherOpenAndIsCraftedThere) {
  Enter({Item("Rod", {-3, 0}) + Item("Hook", {3, 0}) +
             Thing("Spot", {0, 3, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         Goal("taken", R"(["Collected", "Rod"], ["Collected", "Hook"])") +
             Goal("tied", R"(["DroppedOn", ["Hook", "Line"]])"),
         Slot("Rod", R"("components": { "SelectableInventoryObject": { "closeOtherZoomZones": true } })") +
             Slot("Hook") + Slot("Tackle"),
         Zone("Box") +
             Zone("Rod", Thing("Line", {0, 0, 0}, kDropSpot), R"("craftingObject": true, "craftsInto": "Tackle")"),
         R"("levelName": "1.1", "zoomZoneNames": ["Rod"],)"});
  Collect("Rod");
  Collect("Hook");
  // Tried once with nothing open and once from inside Box. In the second case closeOtherZoomZones
  // has to close Box before the rod's own zone is the one to see.
  Tap("Bar/Rod");
  Play("expect shown RodInside \n key back \n wait 0.5");
  Tap("Spot");
  Tap("Bar/Rod");
  Play("wait 1 \n expect shown RodInside \n expect not shown BoxInside");
  // The good drop finishes the rod. The zone names Tackle as the result, and both ingredients must
  // leave the bar for it.
  Drag("Bar/Hook", "Line");
  Play("until shown Bar/Tackle \n expect not shown Bar/Rod \n expect not shown Bar/Hook");
}

TEST_F(RoomTest, AnItemCanCraftItselfWithoutItsZone) {
  Enter({.things = Item("Hook", {3, 0}),
         .slots = Slot("Rod", R"("components": { "InventoryObjectCollection": { "customCraft": true } },
             "children": [{ "name": "Hook", "active": false, "components": { "Box": {}, "InventoryObjectCollection": {} } }])") +
                  Slot("Tackle"),
         .zones = Zone("Rod", "", R"("craftingObject": true, "craftsInto": "Tackle")")});
  // Hook is the rod's only part, so collecting it completes the rod, and customCraft turns it into
  // Tackle straight away. The zone is in the room only for its craftsInto entry and must not open.
  The<CollectableObject>("Things/Hook")->AutoCollect();
  Play("until shown Bar/Tackle \n expect not shown Bar/Rod \n expect not shown RodInside");
  EXPECT_TRUE(The<InventoryObjectCollection>("Bar/Tackle")->isComplete());
}

TEST_F(RoomTest, AnItemThatWouldCraftItselfWithNoZoneToSayIntoWhatStaysInTheBar) {
  Enter({.things = Item("Hook", {3, 0}),
         .slots = Slot("Rod", R"("components": { "InventoryObjectCollection": { "customCraft": true } },
             "children": [{ "name": "Hook", "active": false, "components": { "Box": {}, "InventoryObjectCollection": {} } }])")});
  The<CollectableObject>("Things/Hook")->AutoCollect();
  // Long enough for the flight and for a crafting that must not happen. Without a zone there is no
  // result to name, so this is logged and the completed rod stays usable in the bar.
  game.Wait(2);
  EXPECT_TRUE(game.Happened("log", "no zoom zone says what Rod crafts into", false));
  EXPECT_TRUE(The<InventoryObjectCollection>("Bar/Rod")->isComplete());
}

TEST_F(RoomTest, ASlotCanBeASpotThatOpensAZoneOfTheRoom) {
  Enter({Item("Note", {3, 0}),
         Goal("taken", R"(["Collected", "Note"])") + Goal("read", R"(["OpenZoomZone", "Letter"])"),
         Slot("Note", R"("components": { "InteractableCollection": { "interactableName": "Letter" },
                                         "ZoomZoneClickObject": { "zoomZoneId": "Letter", "noFrame": true } })"),
         Zone("Letter")});
  Collect("Note");
  // The slot's own zone component takes the tap, so the note opens its zone and must not end up
  // selected as well.
  Tap("Bar/Note");
  EXPECT_TRUE(Fired("read") && Shown("LetterInside"));
  EXPECT_FALSE(AssetBar::instance->selected);
}

TEST_F(RoomTest, AnItemCanBeSelectedAsItIsPickedUpAndBroughtToTheTapThatDropsIt) {
  Enter({Thing("Cup", {-3, 0, 0}, R"("CollectableObject": {}, "DroppableObject": {}, "DontMoveDroppable": {})") +
             Thing("Well", {2, 3, 0}, kDropSpot),
         Goal("taken", kTakeCup) + Goal("filled", R"(["DroppedOn", ["Cup", "Well"]])"),
         Slot("Cup", R"("components": { "InventoryObjectCollection": { "completeIndex": 0 },
                                        "SelectableInventoryObject": { "moveWhenClickDrop": true } })")});
  // With this set, collecting leaves the cup in hand, and the tap on the well drops it without a
  // tap on the bar in between.
  Constants::selectItemWhenPickedUp = true;
  Collect("Cup");
  Tap("Well");
  EXPECT_TRUE(Fired("filled"));
  // The thing itself has moved from -3,0 to the place of the tap, although it carries
  // DontMoveDroppable; moveWhenClickDrop asks for this move.
  EXPECT_THAT(Any("Things/Cup")->Position(), IsAt(2, 3));
}

TEST_F(RoomTest, AnItemsNameShowsForAWhileOnlyWhenThatIsSwitchedOn) {
  // The game's own stage has no label, so the room brings a task engine that has one.
  Enter({.things = Item("Cup", {-3, 0}) + R"(
           { "name": "Label", "active": false, "components": { "Text": {}, "SingleAssetNameLocalizationHolder": { "itemNameText": "." } } },
           { "components": { "SingleLevelController": { "itemNameObject": "Label" } } },)",
         .slots = Slot("Cup")});
  The<CollectableObject>("Things/Cup")->ShowInAssetbar();
  game.Wait(0.5);
  // Two taps select the cup and put it back, so the tap after the switch is turned on selects it
  // again, which is when the name appears.
  for (int tap = 0; tap < 2; ++tap) Tap("Bar/Cup");
  EXPECT_FALSE(Shown("Things/Label"));
  Constants::enableItemsLocalization = true;
  Tap("Bar/Cup");
  // The name is still up after 2 seconds and gone after 3.
  Play("wait 2 \n expect text Things/Label 1.1_Cup \n wait 1 \n expect not shown Things/Label");
}

TEST_F(RoomTest, AFullBarHasDividersAndScrollsToTheNewestItem) {
  Room room;
  const std::vector<std::string> names{"A", "B", "C", "D", "E"};
  for (const std::string& name : names) {
    room.things += Item(name, {0, 0});
    // Slots are put in from last to first, so the order found later can only come from collecting,
    // not from the layout of the room.
    room.slots = Slot(name) + room.slots;
  }
  Enter(room);
  for (const std::string& name : names) {
    The<CollectableObject>("Things/" + name)->AutoCollect();
    game.Wait(1.2);
  }
  std::string order;
  // One letter per child, the first of its name. Five items with a divider between neighbours make
  // nine children, and there is no divider at either end.
  for (const auto child : AssetBar::instance->ContentObj->Children()) order += child->name.front();
  EXPECT_EQ(order, "AdBdCdDdE");
  EXPECT_TRUE(The<Box>("Window")->Contains(Any("Bar/E")->Position()));

  const auto scroll = The<ScrollView>("Window");
  const float before = scroll->Position().y;
  Tap("Strap/ArrowUp");
  game.Wait(0.1);
  EXPECT_NEAR(scroll->Position().y, before + 0.5f, 0.01);
  // At this scroll position the first item is out of view, so returnPos answers with the strap's
  // top edge instead of the item's own place. It also brings the item in: half a second later it
  // has to be at or below that edge.
  scroll->SetVerticalPosition(0);
  EXPECT_EQ(AssetBar::instance->returnPos(Any("Bar/A"), true), Any("Strap/Top")->Position());
  game.Wait(0.5);
  EXPECT_LE(Any("Bar/A")->Position().y, Any("Strap/Top")->Position().y);
}

}  // namespace
