/*
 * Plays drags, taps and holds on things in a room and checks where they end up and which reactions
 * fire. The rooms are JSON text in which Thing places a component at a position and Goal ties a
 * task to a reaction name, so a test proves behaviour mostly through Fired and positions. Enter
 * comes first, since the components and the thing handles are looked up in the room it builds.
 * Play keeps the finger down between calls until a release, which lets a test look at the state in
 * the middle of a drag.
 */
#include "minigames/framework/keypad.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/dragging/draggable_on_line_object.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/room_test.h"

namespace {

constexpr const char* kDropSpot = R"("DropSpotObject": {})";

TEST_F(RoomTest, AThingOfTheSceneJumpsBackUnlessItsDropIsGood) {
  // Rock's text contains a bracket followed by a quote, which would end a plain raw string, hence
  // the j delimiter.
  Enter({Thing("Gem", {-3, 0, -1}, R"("DraggableObject": {}, "DraggableOnDropObject": { "returnToOrigin": true })") +
             Thing("Hole", {0, 0, 0}, kDropSpot) + Thing("Rock", {0, 3, 0}, R"j("DropSpotObject": {
               "useEnterExitEvents": true, "triggerEvents": [["Gem", "@ReactionController.InvokeReaction(over)"]] })j"),
         Goal("set", R"(["DroppedOn", ["Gem", "Hole"]])")});
  // Rock takes no part in the goal, so the gem goes back to -3,0 even though Rock's enter event
  // fired on the way. On Hole the drop is good, and returnToOrigin must then not apply.
  Drag("Gem", "Rock");
  EXPECT_TRUE(Fired("over"));
  EXPECT_THAT(Driver::Object("Gem")->Position(), IsAt(-3, 0));
  Drag("Gem", "Hole");
  EXPECT_TRUE(Fired("set"));
  EXPECT_THAT(Driver::Object("Gem")->Position(), IsAt(0, 0));
}

TEST_F(RoomTest, ContactDropsNeedNoReleaseAndAWrongOneStillHidesTheThing) {
  Enter({Thing("Gem", {-3, 0, -1}, R"("DraggableObject": {}, "DraggableOnDropObject": { "invokeOnEnter": true })") +
             Thing("Egg", {3, 0, -1}, R"("DroppableOnEnterObject": {}, "DontMoveDroppable": {})") +
             Thing("Hole", {0, 0, 0}, kDropSpot),
         Goal("set", R"(["DroppedOn", ["Gem", "Hole"]])")});
  // The reaction is expected before the release, while the finger still holds the gem. A check
  // after it could not tell a contact drop from an ordinary one.
  Play("press Gem \n move Hole 0.2 \n expect reaction set \n release");
  Play("press Egg \n move Hole 0.2 \n expect not shown Egg \n release");
  // No goal wants the egg on the hole, yet it is hidden at the first touch. Its position, read
  // through Any because it is hidden, shows that it was not sent back to 3,0 first.
  EXPECT_LT(Any("Egg")->Position().x, 2);
}

TEST_F(RoomTest, HeldThingsReportWhileTheyAreOverASpot) {
  Enter({Thing("Torch", {-3, 0, -1}, R"("StayingInTimeObject": { "repeatTime": 1 })") +
             Thing("Rag", {3, 0, -1}, R"("StayingOnMoveObject": {})") +
             Thing("Lens", {0, 3, -1}, R"j("OnEnterExitInteractable": { "triggerEvents": [
               ["Ice", "@ReactionController.InvokeReaction(in)", "@ReactionController.InvokeReaction(out)"]] })j") +
             Thing("Ice", {0, 0, 0}, kDropSpot),
         Goal("melted", R"(["StayInTime", ["Torch", "Ice"], "", 3])") +
             Goal("wiped", R"(["StayOnMove", ["Rag", "Ice"], "", 10])")});
  // The torch reports once as it arrives and then once a second. The first stay of 1.5 seconds
  // gives two reports, the 2 seconds away give none, and the return at once gives the third that
  // the goal asks for. The count therefore survives leaving the spot.
  Play("press Torch \n move Ice \n wait 1.5 \n move -3,0 \n wait 2 \n expect not reaction melted");
  Play("move Ice \n wait 0.1 \n expect reaction melted \n release");
  // The goal wants 10 reports and gets little more than 0.3 seconds over the ice, so this thing
  // has to report much faster than the torch.
  Play("press Rag \n move Ice \n wait 0.3 \n expect reaction wiped \n release");
  Play("press Lens \n move Ice \n wait 0.1 \n expect reaction in \n expect not reaction out");
  Play("move 0,3 \n wait 0.1 \n expect reaction out");
}

TEST_F(RoomTest, AShakeCompletesItsTaskAtOnce) {
  Enter({Thing("Jar", {0, 0, 0}, R"("ShakeObject": {})"), Goal("shaken", R"(["Shaken", "Jar"])")});
  Play("press Jar");
  // Both loops follow the same path, with 2 units between turns. At 0.3 seconds a stroke that is
  // too slow to be a shake, at 0.1 it counts. The finger is never lifted, so the task has to
  // complete during the hold.
  for (int i = 0; i < 4; ++i) Play("move 1,0 0.3 \n move -1,0 0.3");
  EXPECT_FALSE(Fired("shaken"));
  for (int i = 0; i < 4; ++i) Play("move 1,0 0.1 \n move -1,0 0.1");
  EXPECT_TRUE(Fired("shaken"));
}

TEST_F(RoomTest, SelectablesToggleAndSwipesAreNoted) {
  Enter({Thing("Card", {0, 0, 0}, R"("SelectableObject": {})") +
         Thing("Dust", {3, 0, 0}, R"("SwipeObject": {}, "TargetSpotObject": {})")});
  std::string heard;
  // The two listeners write into one string, which keeps the order of the events as well as their
  // number.
  InteractableObjectEvents::instance->interactableSelected.Add(nullptr, [&](auto) { heard += '+'; });
  InteractableObjectEvents::instance->interactableDeselected.Add(nullptr, [&](auto) { heard += '-'; });
  for (int i = 0; i < 3; ++i) Tap("Card");
  EXPECT_EQ(heard, "+-+");
  Play("press Dust \n move 5,0 0.1 \n expect field Dust SwipeObject.startedSwipe true");
  Play("release \n expect field Dust SwipeObject.startedSwipe false");
}

TEST_F(RoomTest, ACannonTurnsWithinItsLimitsAndShootsNoFasterThanItMay) {
  Enter({Thing("Cannon", {0, 0, 0}, R"("TargetShootingObject": { "limitAngles": true, "minAngle": -30, "maxAngle": 30,
                 "objectToShoot": "Ball", "anchor": "Aim", "speed": 4, "delayBetweenTwoShots": 0.6 })",
               R"("children": [{ "name": "Ball", "active": false }, { "name": "Aim", "position": [4, 0] }])")});
  // The finger turns from pointing right to pointing up, 90 degrees, and the cannon stops at its
  // limit of 30.
  Play("press 0.4,0 \n move 0,2 0.1 \n release \n expect reaction targetingFinished \n wait 0.5");
  EXPECT_FLOAT_EQ(Driver::Object("Cannon")->Angle(), 30);
  // At speed 4 the missile covers nearly 2 units in the 0.5 seconds. Along 30 degrees that is
  // about 1.96 * 0.866 = 1.7 across and 1.96 * 0.5 = 0.98 up.
  EXPECT_THAT(Driver::Object("newMissile_1")->Position(), IsAt(1.7f, 0.98f));
  // This press comes about 0.5 seconds after the shot, inside the delay of 0.6, so no second
  // missile may leave. The first passes its aim 4 units away and is reported as a miss. A second
  // one would have flown only some 2.4 units and still be shown.
  Play("press Cannon \n release \n wait 0.6 \n expect log Miss");
  EXPECT_FALSE(Shown("newMissile_1") || Shown("newMissile_2"));
}

TEST_F(RoomTest, AThingOnAnArcFollowsAgainOnlyNearTheEndThatItWasLeftBy) {
  Enter({Thing("Moon", {0, 3, 0}, R"("RotatableOnArcObject": { "allowFree": false, "arcAngle": 90 })")});
  const auto moon = Driver::Object("Moon");
  Play("press Moon \n move 4,3");
  // The moon circles the origin at radius 3. The finger at 4,3 is 5 away, so the moon sits at 3/5
  // of it: 2.4,1.8.
  EXPECT_THAT(moon->Position(), IsAt(2.4f, 1.8f));
  // The finger leaves past the arc's lower end and comes back near the upper one. The moon must
  // wait, or it would jump across the arc.
  Play("move 3,-3 \n move 1,4");
  EXPECT_THAT(moon->Position(), IsAt(2.4f, 1.8f));
  // At 3,1 the finger is close to the end it left by, so the moon follows again. The target 3,4 is
  // 5 from the centre and scales to 1.8,2.4.
  Play("move 3,1 \n move 3,4");
  EXPECT_THAT(moon->Position(), IsAt(1.8f, 2.4f));
}

TEST_F(RoomTest, ABoltUnderAMovedParentFiresOnlyOnceItIsDrawn) {
  // Written by hand because the parent has to be moved. Thing ends its text with a comma, so an
  // empty object closes the list of children. The bolt's -1,0 under a door at 3,2 is 2,2 in the
  // room.
  Enter({R"({ "name": "Door", "position": [3, 2], "children": [)" +
         Thing("Bolt", {-1, 0, 0}, R"("DraggableOnLineObject": { "xIsPreferred": true })") +
         Thing("Latch", {-1, -2, 0}, R"("DraggableOnLineObject": { "moveOnClick": true, "startPosition": [-1, -2],
                                                                   "endPosition": [1, -3] })") +
         "{}] },"});
  // Being sent to its start by code is no draw, so it must not fire the reaction.
  The<DraggableOnLineObject>("Bolt")->MoveToStartPos();
  game.Wait(0.3);
  EXPECT_FALSE(Fired("Bolt"));
  // A finger that only wobbles pans nothing.
  Play("press Latch \n move Latch+0.2,0 0.3 \n release \n wait 0.3");
  EXPECT_THAT(View(), IsAt(0, 0));
  // The view must not pan along, as it would not in a zone.
  CameraMoveController::moveEnabled = false;
  // Measured from the door, x 3.4 is only 0.4, short of the line's end at 1. Read as a room
  // position it would already be past that end and fire. The finger's height is ignored, as x is
  // preferred. The move to 6 is 3 from the door and does reach the end.
  Play("press Bolt \n move 3.4,4 0.1 \n wait 0.1 \n expect not reaction Bolt");
  Play("move 6,0 0.1 \n expect reaction Bolt \n release");
  Tap("Latch");
  EXPECT_THAT(Driver::Object("Latch")->LocalPosition(), IsAt(1, -3));
}

TEST_F(RoomTest, ALineThingThatFollowsTheFingerHoldsTheViewStill) {
  Enter({Thing("Bolt", {-1, 0, 0}, R"("DraggableOnLineObject": { "xIsPreferred": true, "triggerPoint": -1 })") +
         Thing("Latch", {-1, -3, 0}, R"("DraggableOnLineObject": { "moveOnClick": true, "startPosition": [-1, -3],
                                                                   "endPosition": [1, -3] })")});
  // Far and slow enough for any tap to turn into a pan.
  Play("press Bolt \n move 4,0 1 \n release \n wait 0.5");
  EXPECT_THAT(View(), IsAt(0, 0));
  EXPECT_THAT(Driver::Object("Bolt")->Position(), IsAt(1, 0));
  // One that a tap sends on its way does not follow a drag, which pans the room.
  Play("press Latch \n move 3,-3 1 \n release \n wait 0.5");
  EXPECT_LT(View().x, -1);
  EXPECT_THAT(Driver::Object("Latch")->LocalPosition(), IsAt(-1, -3));
}

TEST_F(RoomTest, ABeadStaysOnItsCurve) {
  // Left without its closing brace, so that each bead can add a field of its own and close the
  // object.
  const std::string arch =
      R"("DraggableOnBezierObject": { "startTangent": [0, 2], "endTangent": [4, 2], "endPoint": [4, 0])";
  Enter({Thing("Free", {-5, 0, 0}, arch + R"(, "drawLine": true })") +
         Thing("Pinned", {1, 0, 0}, arch + R"(, "bezierFollowType": "PinToX" })")});
  Drag("Free", "-3,4");
  // Halfway along the curve x is (3 * 4 + 4) / 8 = 2 and y is (3 * 2 + 3 * 2) / 8 = 1.5. From its
  // start at -5 the bead comes to -3,1.5, and the pinned one from 1 to 3,1.5, however far below
  // the curve the finger goes.
  EXPECT_THAT(Driver::Object("Free")->Position(), IsAt(-3, 1.5f));
  Drag("Pinned", "3,-4");
  EXPECT_THAT(Driver::Object("Pinned")->Position(), IsAt(3, 1.5f));
}

TEST_F(RoomTest, ACurveInAZoneIsBuiltWhereTheZoneHasOpened) {
  Enter({.things = Thing("Spot", {4, 3, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         .zones = Zone("Box", Thing("Bead", {-2, 0, 0}, R"("DraggableOnBezierObject": { "isInZoomZone": true,
                                        "startTangent": [0, 2], "endTangent": [4, 2], "endPoint": [4, 0] })"))});
  // The second visit matters: the bead must start at -2,0 again and its curve must not be offset
  // by the earlier opening or by the drag that was made then.
  for (int visit = 0; visit < 2; ++visit) {
    Tap("Spot");
    EXPECT_THAT(Driver::Object("Bead")->Position(), IsAt(-2, 0));
    Drag("Bead", "0,4");
    EXPECT_THAT(Driver::Object("Bead")->Position(), IsAt(0, 1.5f));
    Play("key back \n wait 0.5");
  }
}

TEST_F(RoomTest, AKeypadRollsThroughEverySymbolAndItsHintLocksTheOtherSlots) {
  const auto slot = [](std::string_view name, float x) {
    return Thing(name, {x, 0, 0}, R"("KeypadSlot": { "startPos": "In", "endPos": "Rest" })", R"("children": [
      { "name": "Symbols", "children": [{ "each": 3, "name": "S$i" }] }, { "name": "In", "position": [0, 1] }, { "name": "Rest" }])");
  };
  Enter(
      {R"({ "name": "Lock", "components": { "InteractableCollection": {}, "Keypad": { "code": "c1" } }, "children": [)" +
           slot("First", -1) + slot("Second", 1) + "{}] },",
       Goal("open", R"(["CompleteKeypad", "Lock"])")});
  // Four presses without a wait between them must all count. With three symbols, four rolls from
  // S0 pass S1, S2 and S0 and end on S1.
  for (int i = 0; i < 4; ++i) Play("press First \n release");
  Play("wait 1 \n expect shown First/Symbols/S1 \n expect not shown First/Symbols/S0");
  EXPECT_THAT(Driver::Object("First/Symbols/S1")->Position(), IsAt(-1, 0));

  The<Keypad>("Lock")->ShowHint();
  // This tap must be ignored while the hint is on First. If it rolled Second to S1, the following
  // tap, which brings First to S2, would complete the code and open the lock too early.
  Tap("Second");
  Tap("First");
  EXPECT_FALSE(Fired("open"));
  Tap("Second");
  EXPECT_TRUE(Fired("open"));
  // Once open, the lock no longer rolls, so Second still shows S1.
  Tap("Second");
  EXPECT_TRUE(Shown("Second/Symbols/S1"));
}

}  // namespace
