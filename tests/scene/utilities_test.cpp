/*
 * Checks small scene components on objects made from JSON, and a few features of the whole game.
 * The tests on EngineTest make bare objects and step or pass time by hand; one test enters a room
 * and drags it, and others play the full game up to its menu. CallRecorder serves as the target of
 * configured calls, and its list shows which of them arrived and in what order.
 */
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/user_inventory.h"
#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/camera/parallax_editor.h"
#include "scene/constants.h"
#include "scene/interactables/custom_zoom_zone_fade.h"
#include "scene/room_test.h"
#include "scene/utilities/cheat_button.h"
#include "scene/utilities/event_relays.h"
#include "scene/version_controller.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using SceneUtilitiesTest = EngineTest;

// Both overloads of Set pass through Say, so calls holds one text per call, in order, with the
// chosen kind in front.
class CallRecorder : public Component {
 public:
  static void Describe(ClassInfo<CallRecorder>& info) {
    // One name for two functions leaves the choice to the kind of the argument. SetInt and
    // SetFloat are not registered as names themselves.
    info.Operation("Set", &CallRecorder::SetInt).Operation("Set", &CallRecorder::SetFloat);
    info.Operation("Say", &CallRecorder::Say);
  }
  void SetInt(int value) { Say(fmt::format("int {}", value)); }
  void SetFloat(float value) { Say(fmt::format("float {}", value)); }
  void Say(const std::string& text) { calls.push_back(text); }

  std::vector<std::string> calls;
};
REGISTER_CLASS(CallRecorder, Component);

TEST_F(SceneUtilitiesTest, AMultiEventPicksOverloadsByKindAndSkipsWhatIsNotListed) {
  const auto original =
      Make(R"({ "components": { "CallRecorder": {}, "Button": {}, "MultiButton": { "onClick": { "callbacks": [
    [".:CallRecorder", "Set", [["Float", 2]]], [".:CallRecorder", "SetInt", [["Int", 1]]],
    [".:CallRecorder", "Set", [["String", "x"]]], [".:CallRecorder", "Set", [["Int", 3]]] ] } } } })");
  const auto copy = original->Copy();
  copy->Get<Button>()->Click();
  // SetInt is no listed operation and Set has no overload for a String, so the second and third
  // calls are skipped. The target "." is the object itself, so the copy records and the original
  // does not.
  EXPECT_THAT(copy->Get<CallRecorder>()->calls, ElementsAre("float 2", "int 3"));
  EXPECT_THAT(original->Get<CallRecorder>()->calls, ElementsAre());
}

TEST_F(SceneUtilitiesTest, AWaitingMultiEventMakesEachCallAfterTheOneBeforeHasEnded) {
  const auto made =
      Make(R"({ "components": { "CallRecorder": {}, "Button": {}, "MultiButton": { "onClick": { "callbacks": [
    [".:CallRecorder", "TweenLocal", [["Vector3", [4, 0]], ["Float", 0.5]], true],
    { "target": ".", "method": "SetActive", "arguments": [["Bool", false]] } ] } } } })");
  made->Get<Button>()->Click();
  Pass(0.25);
  // Half of the 0.5 seconds have passed, so x is about 4 * 0.25 / 0.5 = 2. The true that ends the
  // first callback makes SetActive wait for the tween.
  EXPECT_NEAR(made->LocalPosition().x, 2, 0.15);
  EXPECT_TRUE(made->IsActive());
  Pass(0.35);
  EXPECT_EQ(made->LocalPosition().x, 4);
  EXPECT_FALSE(made->IsActive());
}

TEST_F(SceneUtilitiesTest, ARelayHandsItsTextToCallsThatHaveNoneOfTheirOwn) {
  // The delimiter json is needed because Say(fixed) is followed by a quote, which would end a
  // plain raw string.
  const auto made = Make(R"json({ "components": { "CallRecorder": {},
                                  "MultiEventController": { "multiEvent": ["Say", "Say(fixed)"] },
                                  "ToogleGameObjectsController": { "toggleEvent": "Say" },
                                  "AnimationsController": { "animationsEvent": "Say" } } })json");
  MultiEventController::instance->InvokeMultiEvent("Door");
  ToogleGameObjectsController::instance->ToggleGameObject("Lamp");
  AnimationsController::instance->InvokeAnimation("Fan");
  EXPECT_THAT(made->Get<CallRecorder>()->calls, ElementsAre("Door", "fixed", "Lamp", "Fan"));
}

TEST_F(SceneUtilitiesTest, AnInputFieldDrivesItsMultiEvents) {
  const auto made = Make(R"({ "components": { "Text": {}, "InputField": { "label": "." },
      "TimeShiftTest": { "pastFillImage": "Past", "presentFillImage": "Present" },
      "MultiInputField": { "onEndEdit": { "callbacks": [[".:TimeShiftTest", "SetFill", [["Float", 0.25]]]] } } },
    "children": [{ "each": ["Past", "Present"], "name": "$0", "components": { "Image": {} } }] })");
  // Ends the edit and so runs onEndEdit. SetFill takes 0.25 from the callback, gives it to Past
  // and leaves Present the rest, 1 - 0.25 = 0.75.
  made->Get<InputField>()->OnDeselect();
  EXPECT_EQ(made->Find("Past")->Get<Image>()->fillAmount, 0.25f);
  EXPECT_EQ(made->Find("Present")->Get<Image>()->fillAmount, 0.75f);
}

TEST_F(SceneUtilitiesTest, TimedComponents) {
  const auto made = Make(R"({ "children": [
    { "name": "Book", "components": { "SpriteAnimation": { "spritesArray": "Page*", "timeBetweenSprites": 0.2, "playOnAwake": true } },
      "children": [{ "each": 3, "name": "Page$i" }] },
    { "name": "Bird", "components": { "RandomSpineAnimationPlayer": { "playRate": 1 }, "Skeleton": { "data": { "parts": { "wing": {} }, "animations": {} } } } },
    { "name": "Puff", "components": { "AutoDestroyGameObject": { "destroyAfterSeconds": 0.6 }, "QuitScene": {} } },
    { "name": "Rim", "components": { "Sprite": { "color": "#ff000000" }, "OutlineController": {} } },
    { "name": "Once", "components": { "DisableOnDisable": {} } }] })");
  made->Find("Rim")->Get<CustomZoomZoneFade>()->FadeIn();
  // At 0.3 seconds one page change, due at 0.2, has happened and Puff has 0.3 seconds left. At 1.1
  // Puff is gone and the scene wants to quit.
  Pass(0.3);
  EXPECT_TRUE(Scene::Find("Page1") && Scene::Find("Puff") && !Scene::Find("Page0") && !Scene::Find("Bird"));
  EXPECT_FALSE(Scene::WantsToQuit());
  EXPECT_EQ(made->Find("Rim")->Get<Sprite>()->color, Color());
  Pass(0.8);
  EXPECT_TRUE(Scene::Find("Page2") && Scene::Find("Bird") && !made->Find("Puff") && Scene::WantsToQuit());
  // The parent ends up active again, yet Once does not, as it switched itself off when the parent
  // went inactive.
  made->SetActive(false);
  made->SetActive(true);
  EXPECT_FALSE(Scene::Find("Once"));
}

TEST_F(SceneUtilitiesTest, AShieldCoversItsBoxWhateverThePivot) {
  const auto made = Make(R"({ "components": { "Box": { "size": [4, 2], "pivot": "bottom-left" }, "BoxCollider": {},
                                              "BoxColliderSizeRectangle": {} } })");
  Step();
  // With its pivot at the bottom left the box spans (0, 0) to (4, 2); a collider centred on the
  // object would start at (-2, -1).
  EXPECT_EQ(made->Get<Collider>()->WorldBounds(), (Rect{0, 0, 4, 2}));
}

TEST_F(RoomTest, LayersFollowAPannedCameraAtTheirOwnRates) {
  Enter({Thing("Strip", {0, 0, 0}, R"("ParallaxCameraObject": { "cameraTransform": "/MainCamera", "limitRight": 2 },
                                      "MouseHoverController": {})") +
         R"(
    { "name": "Far", "components": { "ParallaxLayer": { "xParallax": 0.5 } } },
    { "name": "Near", "components": { "ParallaxMove": {}, "Sprite": { "size": [2, 1] } } },
    { "name": "Corner", "components": { "WorldPointTracker": { "sprite": "Near", "corner": "bot_left" } } },
    { "name": "Tuner", "components": { "Slider": { "minValue": -1 }, "Text": {}, "ParallaxEditor": {
      "parallaxMove": "Near", "layers": "Near", "sliders": ".", "texts": ".", "cameraTrans": "/MainCamera" } } },)"});
  The<Slider>("Tuner")->SetValue(-1);
  // Dragging 5 units left pans the camera right, but limitRight stops it at 2. Far moves at 0.5 of
  // that, to 1, and Near at the slider's -1, to -2. Corner tracks the bottom left of Near, which
  // is 2 by 1: (-2 - 1, 0 - 0.5) = (-3, -0.5).
  Drag("Strip", "-5,0");
  Play("expect text Tuner -1.00 \n expect log \"has left Strip\"");
  EXPECT_THAT(View(), IsAt(2, 0));
  EXPECT_THAT(Any("Far")->Position(), IsAt(1, 0));
  EXPECT_THAT(Any("Things/Corner")->Position(), IsAt(-3, -0.5f));
  EXPECT_THAT(The<WorldPointTracker>("Things/Corner")->minMovement, IsAt(-2, 0));
  The<ParallaxEditor>("Tuner")->ResetPositions();
  EXPECT_THAT(View(), IsAt(0, 0));
}

TEST_F(GameTest, ThePlayersIdAndFirstVersionOutliveARestart) {
  Play("menu 20.1");
  const std::string id = Constants::GetMyID();
  EXPECT_EQ(Prefs::GetString("start_version"), VersionController::GetCurrentVersion());
  // A mark unlike the current version: if the restart wrote the entry again, the 7 would be lost.
  Prefs::SetString("start_version", "7");
  Play("wait 0.1 \n restart \n menu 20.1");
  EXPECT_EQ(Constants::GetMyID(), id);
  EXPECT_EQ(Prefs::GetString("start_version"), "7");
}

TEST_F(GameTest, TheCheatsAreHiddenAndOnlyTheFifthTapFillsTheWallet) {
  Play("menu 20.1 \n tap SettingsGear \n until dialog MainSettings \n wait 0.1 \n expect not shown Cheats");
  const auto cheats = Scene::FindEvery("Cheats", Hidden::Include).at(0)->Get<CheatButton>();
  const UserInventory& wallet = *EconomyManager::instance->inventory;
  const int before = wallet.coinsBalance;
  for (int tap = 1; tap <= 10; ++tap) {
    cheats->Pressed();
    // Taps 1 to 4 add nothing, the fifth adds 10000, and taps 6 to 10 add no more, so the tenth
    // does not pay a second time.
    EXPECT_EQ(wallet.coinsBalance - before, tap < 5 ? 0 : 10000);
  }
  cheats->UnlockLevels();
  EXPECT_EQ(LevelOrder::instance->defaultLevels.back()->levelState, SingleLevel::LevelState::Completed);
}

class CheatButtonTest : public EngineTest {
 protected:
  /// Whether the control stays in a build of that version.
  bool Shows(const std::string& version, std::string_view testBuildName) {
    const TempFolder data;
    // Has to exist before the button is made and last through the step, since the version reaches
    // the button through it alone. The folder is declared first and so outlives it.
    const Platform platform(data.Path(), version);
    const auto made = Make(
        fmt::format(R"({{ "components": {{ "CheatButton": {{ "testBuildVersionName": "{}" }} }} }})", testBuildName));
    Step();
    return made->IsActive();
  }
};

TEST_F(CheatButtonTest, ShowsOnlyInTheNamedTestBuild) {
  // The comparison ignores letter case: Beta matches beta.
  EXPECT_TRUE(Shows("1.0-Beta", "1.0-beta"));
  EXPECT_FALSE(Shows("1.0", "1.0-beta"));
  EXPECT_FALSE(Shows("1.0", ""));
  EXPECT_FALSE(Shows("", ""));
}

}  // namespace
