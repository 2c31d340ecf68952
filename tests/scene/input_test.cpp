/*
 * Drives a running room with scripted fingers, keys and waits, then checks what the input manager,
 * camera, zones and puzzles made of them. A test describes its room as JSON text and hands it to
 * Enter, and only then looks up components or plays gestures, because the singletons it reads
 * belong to the room just entered. Options such as touch or screen width are set before Enter.
 * ListeningPuzzle stands in for a real puzzle and notes the input that reaches it. TEST_P cases
 * run once for each parameter of BothReadersTest, the others once.
 */
#include "engine/input/input.h"

#include <functional>

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mini_game_input_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/room_test.h"

namespace {

using testing::ElementsAre;

// A puzzle that records its input in order, so that a test can compare the whole sequence and
// notice a doubled or lost event. Each press also starts an animation block under the name
// "press", which lets a test check that the block has ended after the release.
class ListeningPuzzle : public MiniGameInputController {
 public:
  void Pressed(Vec3 /*position*/, RayHit /*hit*/) override {
    heard.emplace_back("press");
    BlockAnimation("press");
    // The block is requested while the press is still being delivered, which is the re-entrant
    // case that blocksInput exists to produce. onPress runs last, when the press is already noted,
    // so a hook that hides or shows puzzles cannot change this puzzle's own record.
    if (blocksInput) InputManager::instance->DisableInputsForDuration(1);
    if (onPress) onPress();
  }
  // Overwritten on each call, so held is the latest finger position, converted from screen to
  // world units to be comparable with positions in the room.
  void Holding(Vec3 position) override { held = Camera::Main()->ScreenToWorld(position); }
  void Released(Vec3 position, bool isClick, RayHit released) override {
    MiniGameInputController::Released(position, isClick, released);
    heard.emplace_back(isClick ? "click" : "release");
  }

  std::vector<std::string> heard;
  Vec3 held{0};
  bool blocksInput = false;
  std::function<void()> onPress;
};
// The rooms below name this class as a component in their JSON, so it has to be known by name
// along with its base.
REGISTER_CLASS(ListeningPuzzle, MiniGameInputController);

constexpr const char* kClickable = R"("ClickEventObject": {})";

TEST_P(BothReadersTest, OnlyAShortStillPressIsAClick) {
  Enter({Thing("Bell", {0, 0, 0}, kClickable), Goal("rung", R"(["Clicked", "Bell"])")});
  // Three presses on the same thing separate the two conditions. The first stays still but lasts
  // 0.3 seconds, the second is quick but travels 0.6 units, from 0.3 right of the bell to 0.3
  // left. Only the last is both short and still. The failing ones come first, since the goal has
  // to be unfired when they are checked.
  Play("press Bell \n wait 0.3 \n release \n expect not reaction rung");
  Play("press Bell+0.3,0 \n move Bell+-0.3,0 \n release \n expect not reaction rung");
  Play("press Bell \n release \n expect reaction rung");
}

TEST_P(BothReadersTest, AFlickGlidesOnWithinTheBackdropAndATapDoesNotRepeatIt) {
  Enter({});
  // The finger pulls the backdrop 1 unit left in 0.1 seconds, which moves the view about 1 unit
  // right by the release. Whatever is gained after that comes from the glide, here more than 0.5.
  Play("press 2,0 \n wait 0.3 \n move 1,0 0.1 \n release");
  const float atRelease = View().x;
  EXPECT_NEAR(atRelease, 1.05, 0.1);
  game.Wait(2);
  const float rest = View().x;
  EXPECT_GT(rest, atRelease + 0.5f);

  Play("press 0,0 \n release \n expect sound Click_Anywhere \n wait 1");
  // Compared exactly, because even a small leftover of the earlier glide would show up as a shift
  // after the tap.
  EXPECT_EQ(View().x, rest);
  Play("press 8,0 \n wait 0.05 \n move -6,0 0.1 \n release \n wait 2");
  // The flick is far too strong for the room, so the view ends at its limit. The camera size 6.2
  // is half the view's height, half the width at 16:9 is 6.2 * 16 / 9 = 11.02, and a backdrop
  // reaching to 15 leaves the centre at 3.98.
  EXPECT_THAT(View(), IsAt(15 - 6.2f * 16 / 9, 0));
}

TEST_P(BothReadersTest, ZoomStaysBetweenItsLimitsAndAGoodClickZoomsOutAgain) {
  Enter({Thing("Bell", {0, 2, 0}, kClickable), Goal("rung", R"(["Clicked", "Bell"])")});
  // A smaller size is a closer view. Zooming by 60 asks for far more than is allowed and must end
  // at the near limit of 3.9; the step back then has to leave that limit before the click is
  // tried.
  Play("zoom 60 \n wait 1");
  EXPECT_FLOAT_EQ(Camera::Main()->size, 3.9f);
  Play("zoom -5 \n wait 1");
  EXPECT_GT(Camera::Main()->size, 4);
  Tap("Bell");
  game.Wait(1);
  EXPECT_FLOAT_EQ(Camera::Main()->size, 6.2f);
}

TEST_P(BothReadersTest, ABlockFromInsideAPressReleasesItOnce) {
  Enter({Thing("Board", {0, 0, 0}, R"("ListeningPuzzle": {}, "DraggableObject": {})")});
  const auto puzzle = The<ListeningPuzzle>("Board");
  puzzle->blocksInput = true;
  // The wait of 1.2 seconds outlasts the 1 second block, so input is open again while the finger
  // is still down. The move and the real release that follow must reach neither the puzzle nor the
  // drag: the list keeps a single ending, and the board stays at the origin.
  Play("press Board \n wait 1.2 \n move 2,0 0.1 \n release");
  EXPECT_THAT(puzzle->heard, ElementsAre("press", "click"));
  EXPECT_FALSE(InputManager::instance->IsMiniGameAnimationInProgress());
  EXPECT_THAT(Driver::Object("Board")->Position(), IsAt(0, 0));
}

TEST_F(RoomTest, APuzzleShownDuringAPressHearsItAndTheOneAfterAPuzzleHiddenThenMissesIt) {
  const std::string puzzle = R"("ListeningPuzzle": {})";
  Enter({Thing("First", {-4, 0, 0}, puzzle) + Thing("Second", {-2, 0, 0}, puzzle) + Thing("Third", {0, 0, 0}, puzzle) +
         Thing("Late", {2, 0, 0}, puzzle, R"("active": false)")});
  // Second changes the set of listening puzzles while the press is being handed round. First has
  // already heard it, and hiding First makes the walk pass over Third, while Late joins in time to
  // be reached. The press at 4,3 is on none of their centres, so hearing it does not depend on
  // being hit.
  The<ListeningPuzzle>("Second")->onPress = [] {
    Any("First")->SetActive(false);
    Any("Late")->SetActive(true);
  };
  Play("press 4,3");
  // Spelling out the first std::pair gives the list its element type; the braced entries after it
  // convert to that type. Any is used for the lookup since First is hidden by now.
  for (const auto& [name, presses] : {std::pair("First", 1), {"Second", 1}, {"Third", 0}, {"Late", 1}}) {
    EXPECT_EQ(std::ranges::count(Any(name)->Get<ListeningPuzzle>()->heard, "press"), presses) << name;
  }
  Play("release");
}

TEST_F(RoomTest, APuzzlesFingerCanBeKeptOnTheBoard) {
  Enter({Thing("Board", {0, 0, 0}, R"("ListeningPuzzle": {})")});
  ASSERT_TRUE(ReadJson(*InputManager::instance, R"({ "blockMiniInputOnSide": true })"));
  Play("press Board \n move 3,1 0.1 \n wait 0.1");
  EXPECT_THAT(The<ListeningPuzzle>("Board")->held, IsAt(3, 1));
  // Only the x is held back: -8 becomes -6 while the y of 1 passes through. The earlier point 3,1
  // lies inside the allowed range and arrives unchanged.
  Play("move -8,1 0.1 \n wait 0.1");
  EXPECT_THAT(The<ListeningPuzzle>("Board")->held, IsAt(-6, 1));
}

TEST_F(RoomTest, AZoneCanSayWhereItsCloseButtonGoes) {
  Enter({.things = Thing("Spot", {2, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         .zones = R"({ "components": { "InteractableCollection": { "interactableName": "Box" },
                                       "ZoomZoneClickObject": { "zoomZoneId": "Box" } },
           "children": [{ "name": "BoxInside", "active": false }, { "name": "xPosition", "position": [-3, 2] }] },)"});
  ZoomZoneController::instance->useCustomPositionForCloseButton = true;
  Tap("Spot");
  // The button goes to the xPosition child, whose offset -3,2 counts from where the zone opened,
  // over the spot at 2,0.
  EXPECT_THAT(Any("CloseZone")->Position(), IsAt(2 - 3, 2));
  Tap("CloseZone");
  EXPECT_FALSE(Shown("BoxInside"));
}

TEST_P(BothReadersTest, BackClosesTheZoneUnlessAPuzzleIsBusy) {
  Enter({.things = Thing("Spot", {2, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         .zones = Zone("Box", Thing("Board", {0, 0, 0}, R"("ListeningPuzzle": {})"))});
  int backs = 0;
  InputManager::instance->systemBackButton.Add(nullptr, [&] { ++backs; });
  Tap("Spot");
  const auto puzzle = The<ListeningPuzzle>("Board");
  puzzle->PressKeypad();
  // The second release call comes 0.1 seconds after the first and replaces its time, so the puzzle
  // is busy until about 0.6 rather than 0.2. The first back key, at about 0.3, falls into that
  // extension and is ignored; the next one, at about 0.8, closes the zone.
  puzzle->ReleaseKeypad(0.2f);
  game.Wait(0.1);
  puzzle->ReleaseKeypad(0.5f);
  Play("wait 0.2 \n key back \n wait 0.5 \n expect shown BoxInside");
  Play("key back \n wait 0.5 \n expect not shown BoxInside");
  // systemBackButton is raised only when no zone used the key, so neither the ignored press nor
  // the closing one may count.
  EXPECT_EQ(backs, 0);
  Play("key back");
  EXPECT_EQ(backs, 1);
}

TEST_F(RoomTest, ALaterBlockReplacesALongerOneUnlessThatWasForced) {
  Enter({});
  InputManager& input = *InputManager::instance;
  input.DisableInputsForDuration(2);
  // The curve's last key is at 0.6 and it is played at speed 2, so this block lasts 0.6 / 2 = 0.3
  // seconds. It replaces the longer one before it: still active at 0.25, over at 0.35.
  input.DisableInputsForAnimationTime(Value::Parse(R"({ "x": [[0.6, 1]] })"), 2);
  game.Wait(0.25);
  EXPECT_TRUE(input.isBlockerActive());
  game.Wait(0.1);
  EXPECT_FALSE(input.isBlockerActive());

  input.ForceDisableInputsForDuration(2);
  // A forced block is not shortened by a later ordinary one. Input stays blocked at 1.9 seconds
  // and is free at 2.1, although 0.3 was asked for in between.
  input.DisableInputsForDuration(0.3f);
  game.Wait(1.9);
  EXPECT_TRUE(input.isBlockerActive());
  game.Wait(0.2);
  EXPECT_FALSE(input.isBlockerActive());
}

TEST_F(RoomTest, ACancelledTouchIsReleased) {
  game.options.touch = true;
  Enter({Thing("Board", {0, 0, 0}, R"("ListeningPuzzle": {})")});
  Play("press Board \n wait 0.3");
  // The finger never lifts, the system takes the touch away. The puzzle must still get its ending,
  // or it would go on believing that it is held; after 0.3 seconds that ending is a release, not a
  // click.
  InputFeed::SetFinger(0, game.Aim("Board"), Touch::Phase::Cancelled);
  game.Wait(0.1);
  EXPECT_THAT(The<ListeningPuzzle>("Board")->heard, ElementsAre("press", "release"));
}

TEST_F(RoomTest, HoldingAThingAtTheEdgeScrollsTheView) {
  Enter({Thing("Stone", {0, 0, 0}, R"("DraggableObject": {})")});
  Play("press Stone \n move -10,0 0.2 \n wait 1");
  EXPECT_TRUE(InputManager::instance->isHoldingSomething());
  EXPECT_LT(View().x, -1);
  Play("release \n expect not shown Stone");
}

// A plate that slides on its track and is also dropped somewhere has two parts that hear the drag; the view still
// scrolls once a frame, as it does under a thing with one.
TEST_F(RoomTest, AThingWithTwoDragPartsScrollsTheViewNoFasterThanOneWithOne) {
  std::vector<float> scrolled;
  for (const char* parts : {R"("DraggableOnDropObject": {})",
                            R"("DraggableOnLineObject": { "startPosition": [0, 0, 0], "endPosition": [0, 1, 0] },
                               "DraggableOnDropObject": {})"}) {
    // Both passes need a fresh room, otherwise the second would start from the view that the first
    // had scrolled.
    game.Quit();
    Enter({Thing("Plate", {0, 0, 0}, parts)});
    Play("press Plate \n move -10,0 0.2 \n wait 0.5");
    scrolled.push_back(View().x);
    Play("release");
  }
  // Checked first, because two views that never moved would also be equal.
  EXPECT_LT(scrolled[0], -0.1f);
  EXPECT_NEAR(scrolled[1], scrolled[0], 0.02f);
}

TEST_F(RoomTest, OnAScreenWiderThanTheBackdropZonesAndMovesStayCentred) {
  game.options.width = 2400;
  Enter(
      {.things = Thing("Spot", {4, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"), .zones = Zone("Box")});
  // The usual backdrop just fills the widest view that the camera allows.
  const Ref<BoxCollider> narrowBackdrop = SceneObject::Create("NarrowBackdrop")->Add<BoxCollider>();
  // The height 12.4 is twice the camera size 6.2, so only the width falls short of this screen.
  // The view then has no room to move sideways: a move to x 9 has to end at 0, and a zone opens
  // there instead of over its spot at 4.
  narrowBackdrop->size = {24, 12.4f};
  narrowBackdrop->SetEnabled(false);
  CameraMoveController::instance->SetupCameraForBackground(narrowBackdrop);
  EXPECT_TRUE(Shown("LeftFill") && Shown("RightFill"));
  CameraMoveController::instance->MoveCameraToPosition({9, 0, 0}, false);
  game.Wait(1);
  EXPECT_THAT(View(), IsAt(0, 0));
  Tap("Spot");
  EXPECT_THAT(Driver::Object("BoxInside")->Position(), IsAt(0, 0));
}

TEST_F(RoomTest, NestedZonesOpenSmallerAndMoreSoOnASquarishScreen) {
  game.options.width = 960;
  // The empty third entry stands for the slots, so that the zones land in the fourth.
  Enter({Thing("Spot", {4, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         Goal("opened", R"(["OpenZoomZone", "Spot"])"), "",
         Zone("Box", Thing("Inner", {1, 1, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Tin" })")) + Zone("Tin")});
  Tap("Spot");
  EXPECT_TRUE(Fired("opened"));
  Tap("Inner");
  EXPECT_FLOAT_EQ(Driver::Object("BoxInside")->LocalScale().x, 0.75f);
  EXPECT_FLOAT_EQ(Driver::Object("TinInside")->LocalScale().x, 0.69f);
}

TEST_F(RoomTest, APuzzleIsHiddenEvenWhenFinishingItClosesItsZone) {
  Enter({Thing("Spot", {2, 0, 0}, R"("ZoomZoneClickObject": { "zoomZoneId": "Box" })"),
         Goal("skipped", R"(["MiniGameSkipped", "Board"])") + Goal("solved", R"(["CompleteMiniGame", "Board"])"), "",
         Zone("Box", Thing("Board", {0, 0, 0}, R"("MinigameObject": {})"))});
  Tap("Spot");
  MinigameController::instance->Skip();
  EXPECT_TRUE(Fired("skipped"));
  // Added after the skip, so that only the reaction raised inside Finish closes the zone. The
  // puzzle's parent thus vanishes while Finish is still at work.
  ReactionController::instance->hint.Add(
      nullptr, [](const std::string&, CompletionType) { ZoomZoneController::instance->CloseLastZoomZone(); });
  MinigameController::instance->Finish();
  EXPECT_TRUE(Fired("solved"));
  EXPECT_FALSE(MinigameController::instance->IsMiniGameOpened());
  // Asks for the board's own flag, since a closed zone would hide the board in any case.
  EXPECT_FALSE(Any("Board")->IsActiveSelf());
}

TEST_F(RoomTest, AStepHintPlaysUntilEveryStepIsDone) {
  Enter(
      {Thing("Board", {0, 0, 0}, R"("MinigameObject": { "keypadHint": true, "keypadSlots": ["A", ["B", true], "C"] })",
             R"("children": [{ "each": ["A", "B", "C"], "name": "$0" }])")});
  const auto puzzle = The<MinigameObject>("Board");
  puzzle->ShowHint();
  // One finished step out of three must leave the hint playing. The last two calls finish the
  // rest: C with true, and B, the one slot listed with true, with false.
  puzzle->SetStepDone(0, true);
  EXPECT_TRUE(puzzle->isHintPlaying());
  puzzle->SetStepDone(2, true);
  puzzle->SetStepDone(1, false);
  EXPECT_FALSE(puzzle->isHintPlaying());
}

}  // namespace
