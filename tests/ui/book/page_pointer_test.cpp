#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

class PagePointerTest : public EngineTest {
 protected:
  /// A mesh that fills the right half of the view, and shows a canvas with a button in its top right quarter.
  void MakePage(std::string_view mesh, std::string_view mapping) {
    Make(fmt::format(R"json({{ "children": [
      {{ "name": "Eye", "z": -10, "components": {{ "Camera": {{}} }} }},
      {{ "name": "{}", "position": [4, 0, 1], "components": {{ "Mesh": {{ "size": [8, 10] }} }} }},
      {{ "name": "Film", "position": [0, 50, -10], "components": {{ "Camera": {{}}, "RenderTexture": {{ "size": [2316, 1000] }} }} }},
      {{ "name": "Marker" }},
      {{ "name": "Page", "components": {{ "Canvas": {{ "camera": "Film" }}, {} }}, "children": [
        {{ "name": "Corner", "components": {{
          "Box": {{ "anchor": [0.5, 0.5, 1, 1] }}, "Button": {{ "onClick": "Marker.SetActive(false)" }} }} }}] }}
    ] }})json",
                     mesh, mapping));
    Step();
  }

  void Click(Vec2 worldPoint) {
    InputFeed::MoveMouse(Scene::FindEvery("Eye").at(0)->Get<Camera>()->WorldToScreen({worldPoint, 0}));
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::SetButton(MouseButton::Left, false);
    Step(4);
  }
};

TEST_F(PagePointerTest, APageThatMapsThePointerItselfIsHitOnlyThroughItsMesh) {
  MakePage("Slika", R"("MyCustomGraphicRaycaster": { "sceneCamera": "Eye", "myCamera": "Film" })");
  const Ref<SceneObject> marker = Scene::FindEvery("Marker").at(0);
  Click({3, 2});
  Click({8.5f, 2});
  EXPECT_TRUE(marker->IsActive());
  Click({5, 2});
  EXPECT_FALSE(marker->IsActive());
}

TEST_F(PagePointerTest, TheMarkerFollowsAPressAndClicksNothing) {
  MakePage("List", R"("CustomInputSimulator": { "sceneCamera": "Eye", "myCamera": "Film", "pointer": "Marker" })");
  // The ray fans out from the camera, so it meets the mesh a tenth further out.
  Click({5, 2});
  const Vec3 place = Scene::FindEvery("Marker").at(0)->Position();
  EXPECT_NEAR(place.x, 1.875, 0.01);
  EXPECT_NEAR(place.y, 52.2, 0.01);
}

}  // namespace
