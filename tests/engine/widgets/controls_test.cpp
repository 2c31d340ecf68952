/*
 * Drives buttons, lists, sliders and text fields with pointer, wheel and keys, as a player would.
 * Each test shows a small scene written as JSON, sends input at places measured from the middle of
 * the screen, and then reads what the controls reported or where their boxes ended up. Button
 * clicks gather as a string of object names, which TakeClicks hands over and empties, so each
 * check sees only what happened since the one before.
 */
#include "engine/render/mesh.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/raycaster.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/group.h"
#include "playtest/widget_targets.h"
#include "widget_test.h"

namespace {

// Lets a canvas drawn into a texture be hit through the mesh that shows it. The nearest mesh under
// the pointer gives a uv, which is scaled to the 200 pixel texture, so 0.75 becomes 150, and the
// base class then searches the canvas at that place. The 200 must agree with the RenderTexture's
// size in the scene. Without a mesh under the pointer nothing is added to hits.
class PageRaycaster : public Raycaster {
  void Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) override {
    const MeshHit hit = Mesh::Raycast(*Camera::Main(), event.position);
    if (!hit) return;
    event.position = hit.uv * Vec2(200);
    Raycaster::Raycast(event, hits);
  }
};
// The scene's JSON asks for this component by name, which needs the registration.
REGISTER_CLASS(PageRaycaster, Raycaster);

class ControlsTest : public WidgetTest {
 protected:
  void ShowButtons(std::string_view children) {
    Show(children);
    ListenToButtons();
  }
  void ListenToButtons() {
    // Hidden buttons are included, so one that is shown later reports its clicks too.
    for (const Ref<Button> button : Scene::FindAll<Button>(Hidden::Include)) {
      button->onClick.Add(button.Pointer(), [this, button] { clicks += button->object->name; });
    }
  }
  std::string TakeClicks() { return std::exchange(clicks, ""); }

  // A covers x from -70 to -30 and B from 30 to 70, with a gap around 0. The dialog starts hidden,
  // and its canvas has the higher order.
  static constexpr auto kPair = R"(
    {"name": "Pair", "components": {"Group": {}}, "children": [
      {"each": [["A", -50], ["B", 50]], "name": "$0", "position": ["$1", 0], "components": {"Box": {"size": 40}, "Button": {}},
       "children": [{"name": "Face", "components": {"Image": {}}}]}]},
    {"name": "Dialog", "active": false, "components": {"Canvas": {"order": 1}, "Image": {}}})";
  static constexpr auto kList = R"(
    {"name": "List", "components": {"Box": {"size": 100}, "Mask": {}, "ScrollView": {"content": "Rows", "verticalBar": "Bar"}},
     "children": [{"name": "Rows", "components": {"Box": {"anchor": "stretch-top", "pivot": "top"}, "Column": {"fit": true}},
       "children": [{"each": [["0"], ["1"], ["2"], ["3"], ["4"], ["5"]], "name": "$0", "components": {"Box": {"size": [100, 50]}, "Button": {}}}]}]},
    {"name": "Bar", "position": [100, 0], "components": {"Box": {"size": [10, 90]}, "ScrollBar": {"handle": "Thumb"}},
     "children": [{"name": "Thumb", "components": {"Box": {"anchor": "stretch"}, "Image": {}}}]})";

  std::string clicks;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnOneUncoveredWorkingButton) {
  ShowButtons(kPair);
  Click({-50, 0});
  // Of the four gestures only the first and last count. This one leaves A for B, the next starts
  // in the gap, and the last stays within B from 35 to 65.
  Drag({-50, 0}, {50, 0});
  Drag({0, 0}, {50, 0});
  Drag({35, 0}, {65, 0});
  EXPECT_EQ(TakeClicks(), "AB");

  The<Group>("Pair")->interactable = false;
  Click({50, 0});
  The<Group>("Pair")->interactable = true;
  The<Button>("A")->interactable = false;
  Click({-50, 0});
  The<Box>("Dialog")->object->SetActive(true);
  Click({50, 0});
  EXPECT_EQ(TakeClicks(), "");
}

TEST_F(ControlsTest, AButtonMayGoAwayUnderThePointer) {
  ShowButtons(kPair);
  // A goes away between press and release, so it never clicks. B's recording listener was added
  // first and notes the click before the canvas is destroyed; the third click finds nothing.
  The<Button>("A")->onPress.Add(nullptr, [] { The<Button>("A")->object->DestroyNow(); });
  The<Button>("B")->onClick.Add(nullptr, [&] { canvas->DestroyNow(); });
  Click({-50, 0});
  Click({50, 0});
  Click({50, 0});
  EXPECT_EQ(TakeClicks(), "B");
}

TEST_F(ControlsTest, KeysMoveTheFocusButNotBehindADialog) {
  ShowButtons(kPair);
  The<Button>("A")->Select();
  // Up has nowhere to go and leaves the focus on A, which is submitted twice. The second Right
  // likewise stays on B.
  for (const Key key : {Key::Submit, Key::Up, Key::Submit, Key::Right, Key::Right, Key::Submit}) Hit(key);
  EXPECT_EQ(TakeClicks(), "AAB");
  The<Box>("Dialog")->object->SetActive(true);
  Hit(Key::Left);
  Hit(Key::Submit);
  EXPECT_EQ(TakeClicks(), "");
  EXPECT_EQ(Focus::Selected()->name, "B");
}

TEST_F(ControlsTest, AListScrollsByDragWheelAndBarAndStopsAtItsEnds) {
  ShowButtons(kList);
  const auto view = The<ScrollView>("List");
  const auto bar = The<ScrollBar>("Bar");
  EXPECT_EQ(bar->Value(), 1);
  Click({0, -70});
  Drag({0, -25}, {0, 25});
  EXPECT_EQ(TakeClicks(), "") << "neither what is clipped nor what is dragged";
  // Six rows of 50 in a view of 100 leave 200 to scroll. Dragging by 50 uses a quarter of that,
  // and the bar counts down from 1 at the top.
  EXPECT_NEAR(bar->Value(), 0.75, 1e-3);
  Click({0, 25});
  EXPECT_EQ(TakeClicks(), "1");

  InputFeed::TurnWheel(-10);
  Step();
  EXPECT_EQ(PlaceOf("5").y, -50);
  // The thumb takes the visible third of the 90 high bar, 30, which leaves 60 of travel. The drag
  // by 30 below is therefore half the way.
  EXPECT_EQ(PlaceOf("Thumb"), (Rect{95, -45, 10, 30}));
  Drag({100, -40}, {100, -10});
  EXPECT_NEAR(view->Position().y, 0.5, 1e-3);
  bar->SetValue(2);
  EXPECT_EQ(PlaceOf("0").y, 0) << "at once";

  Drag({0, -20}, {0, 0}, 0);
  Pass(2);
  EXPECT_GT(PlaceOf("0").y, 60) << "a flick glides on";
  for (const char* row : {"1", "2", "3", "4", "5"}) The<Box>(row)->object->SetActive(false);
  Step();
  EXPECT_EQ(PlaceOf("0").y, 0) << "a list that has shrunk comes back";
}

TEST_F(ControlsTest, SlidersAndFieldsReportChanges) {
  Show(R"({"name": "Slider", "components": {"Box": {"size": [100, 20]}, "Slider": {"minValue": -1, "maxValue": 3}}},
          {"name": "Field", "position": [0, 60], "components": {"Box": {"size": [100, 20]}, "InputField": {"label": "Label"}},
           "children": [{"name": "Label", "components": {"Text": {}}}]})");
  std::vector<int> tenths;
  The<Slider>("Slider")->onValueChanged.Add(nullptr, [&](float value) { tenths.push_back(RoundToInt(value * 10)); });
  // The track runs from -50 to 50 for values -1 to 3, so x 25 gives 2. Beyond the end the value
  // stays at 3, and the key takes off a tenth of the range, 0.4.
  Drag({25, 0}, {150, 0});
  Hit(Key::Left);
  EXPECT_THAT(tenths, testing::ElementsAre(20, 30, 26));

  std::string entered;
  The<InputField>("Field")->onEndEdit.Add(nullptr, [&](const std::string& text) { entered = text; });
  Click({0, 60});
  InputFeed::Type("añé");
  Hit(Key::Erase);
  Hit(Key::Submit);
  EXPECT_EQ(entered, "añ");
}

TEST_F(ControlsTest, ACanvasOnAMeshIsReachedThroughItsRaycaster) {
  Make(R"({"children": [
    {"name": "Studio", "position": [0, 100, -10], "components": {"Camera": {}, "RenderTexture": {"size": 200}}},
    {"name": "Page", "components": {"Canvas": {"camera": "Studio", "referenceSize": 200}, "PageRaycaster": {}},
     "children": [{"name": "A", "position": [50, 50], "components": {"Box": {"size": 20}, "Button": {}}}]},
    {"name": "Sheet", "position": [-5, 0], "angle": 90, "components": {"Mesh": {"texture": "Studio", "size": 8}}}]})");
  ListenToButtons();
  // The screen shows 20 pixels to a unit, so the sheet's middle is at -100 and its side is 160. A
  // lies a quarter of a side right and up, (40, 40), which the turn by 90 degrees makes (-40, 40).
  const Vec2 aimed = WidgetScreenPoint(*The<Box>("A")->object).value() - Screen::Size() / 2.0f;
  EXPECT_LT(Distance2D(aimed, {-140, 40}), 0.1);
  Click({-50, 50});
  EXPECT_EQ(TakeClicks(), "") << "where it lies in the texture";
  Click(aimed);
  EXPECT_EQ(TakeClicks(), "A");
}

}  // namespace
