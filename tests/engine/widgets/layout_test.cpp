/*
 * Checks where boxes end up when the screen, their parents, siblings or contents change. The
 * scenes are JSON, and PlaceOf gives left, bottom, width and height in canvas units from the
 * middle. Some checks follow a Step and others come straight after the change, which shows that
 * asking for a place needs no step there.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "widget_test.h"

namespace {

using WidgetLayoutTest = WidgetTest;

TEST_F(WidgetLayoutTest, AnchorsFollowTheScreenAndCopiesKeepTheirPlace) {
  Show(R"({"name": "Holder", "children": [
            {"name": "Corner", "position": [-30, -20], "components": {"Box": {"size": [40, 20], "anchor": "top-right"}}}]},
          {"name": "Late", "active": false, "components": {"Box": {"size": 10, "anchor": "left", "pivot": "left"}}},
          {"name": "Sheet", "components": {"Box": {"anchor": "stretch", "size": -20}}})");
  // The canvas is 400 by 200, so its top right corner is (200, 100). The box's middle is at (170,
  // 80), and half its size less is (150, 70). Holder has no Box and does not disturb the anchor.
  EXPECT_EQ(PlaceOf("Corner"), (Rect{150, 70, 40, 20}));
  EXPECT_EQ(PlaceOf("Sheet"), (Rect{-190, -90, 380, 180}));

  Screen::Resize(600, 600);
  Step();
  // The canvas keeps its height of 200 and becomes 200 wide, which moves the right edge from 200
  // to 100.
  EXPECT_EQ(PlaceOf("Corner"), (Rect{50, 70, 40, 20}));
  EXPECT_NEAR(The<Box>("Sheet")->WorldRect().height, 9, 1e-3) << "the camera sees 10 units";
  The<Box>("Late")->object->SetActive(true);
  EXPECT_EQ(PlaceOf("Late"), (Rect{-100, -5, 10, 10}));

  The<Box>("Corner")->object->Copy(canvas)->name = "Twin";
  EXPECT_EQ(PlaceOf("Twin"), PlaceOf("Corner"));
  The<Box>("Twin")->object->SetParent(The<Box>("Sheet")->object);
  Step();
  EXPECT_EQ(PlaceOf("Twin"), PlaceOf("Corner")) << "a new parent does not move it";

  // Now the width of 400 is kept instead, and a square screen makes the height 400 too.
  canvas->Get<Canvas>()->SetMatch(0);
  The<Box>("Sheet")->SetOffsets({50, 0}, {-10, 0});
  EXPECT_EQ(PlaceOf("Sheet"), (Rect{-150, -200, 340, 400}));
}

TEST_F(WidgetLayoutTest, NestedLayoutsFollowHidingOrderAndSize) {
  Show(R"({"name": "Column", "components": {"Box": {"size": [100, 0], "anchor": "top", "pivot": "top"},
                                            "Column": {"spacing": 5, "padding": 10, "align": "top-left", "fit": true}},
           "children": [
             {"name": "Grid", "components": {"Box": {"size": [42, 0]}, "Grid": {"columns": 2, "spacing": 2, "fit": true}},
              "children": [{"each": [[0], [1], [2]], "name": "Cell$0", "components": {"Box": {"size": 20}}}]},
             {"name": "Last", "components": {"Box": {"size": 30}}}]})");
  EXPECT_EQ(PlaceOf("Cell1"), (Rect{-18, 70, 20, 20}));
  EXPECT_EQ(PlaceOf("Cell2"), (Rect{-40, 48, 20, 20}));
  // From the top: padding 10, grid 42, spacing 5, the last box 30 and padding 10 make 97.
  EXPECT_EQ(PlaceOf("Column"), (Rect{-50, 3, 100, 97}));

  The<Box>("Cell0")->object->SetActive(false);
  Widgets::LayOut();
  // Two cells fit in one row, so the grid shrinks from 42 to 20 and the last box rises by 22.
  EXPECT_EQ(PlaceOf("Last"), (Rect{-40, 35, 30, 30}));
  The<Box>("Last")->object->SetSiblingIndex(0);
  Step();
  EXPECT_EQ(PlaceOf("Last"), (Rect{-40, 60, 30, 30}));

  The<Box>("Last")->object->SetLocalPosition({0, 0, 0});
  // A new object outside the layout must not make the column place its children again.
  SceneObject::Create("Unrelated");
  Step();
  EXPECT_EQ(The<Box>("Last")->object->LocalPosition(), Vec3(0)) << "an animation is left alone";
}

TEST_F(WidgetLayoutTest, ABoxFollowsItsText) {
  Show(
      R"({"name": "Note", "components": {"Box": {"size": [100, 0]}, "Text": {"text": "one", "size": 20}, "FitToText": {}}})");
  EXPECT_NEAR(The<Box>("Note")->Size().y, 25, 0.5);
  The<Text>("Note")->text = "several longer words";
  Step();
  // At a width of 100 the words need three lines of 25.
  EXPECT_NEAR(The<Box>("Note")->Size().y, 75, 0.5);
}

TEST_F(WidgetLayoutTest, BadContentIsRefused) {
  for (const char* components :
       {R"("Box": {"anchor": "top-rigth"})", R"("Grid": {})", R"("ScrollView": {})", R"("FitToText": {})"}) {
    // Three braces in a row are an escaped brace next to a placeholder, so each text becomes the
    // body of "components".
    EXPECT_THROW(Make(fmt::format(R"({{"components": {{{}}}}})", components)), ContentError) << components;
  }
}

}  // namespace
