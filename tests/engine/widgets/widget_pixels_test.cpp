/*
 * Draws small widget trees and checks single pixels of the result, in canvas units counted from
 * the middle of the screen. A test builds its tree with Show, then calls Shoot again after each
 * change of input or text, because Pixel and MiddleOf read the last shot and not the live widgets.
 */
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "widget_test.h"

namespace {

class WidgetPixelsTest : public WidgetTest {
 protected:
  /// The mean x of the pixels of that colour.
  float MiddleOf(Color color) const {
    float sum = 0, count = 0;
    // The ranges keep Pixel inside the shot: x gives columns 0 to 399, and y gives rows 199 down
    // to 1.
    for (int y = -99; y < 100; ++y) {
      for (int x = -200; x < 200; ++x) {
        const Color pixel = Pixel(x, y);
        // The three differences are added up, so a blended edge pixel such as half red on black is
        // off by 0.5 and does not count.
        if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 0.1f) continue;
        sum += x;
        ++count;
      }
    }
    // As count is a float, no match gives 0 / 0, which is NaN, and the comparisons made with it
    // fail too.
    EXPECT_GT(count, 0);
    return sum / count;
  }
};

TEST_F(WidgetPixelsTest, GroupsMultiplyAndButtonsShowTheirState) {
  Show(R"({"name": "Outer", "components": {"Group": {"alpha": 0.5}}, "children": [
            {"position": [-100, 0], "components": {"Box": {"size": 40}, "Image": {}, "Group": {"alpha": 0.5}}},
            {"components": {"Box": {"size": 40}, "Canvas": {}, "Image": {"color": "#ff0000"}}}]},
          {"position": [100, 0], "components": {"Box": {"size": 40}, "Button": {"hoverColor": "#00ff00", "pressedColor": "#0000ff"}},
           "children": [{"components": {"Image": {}}}]})");
  MoveTo({100, 0});
  Shoot();
  // The alphas of nested groups multiply: 0.5 * 0.5 leaves a quarter of the white image.
  EXPECT_THAT(Pixel(-100, 0), LooksLike(Color{0.25f, 0.25f, 0.25f}));
  EXPECT_THAT(Pixel(0, 0), LooksLike(Color{0.5f, 0, 0})) << "also in an inner canvas";
  EXPECT_THAT(Pixel(100, 0), LooksLike(kGreen));
  SetPressed(true);
  Shoot();
  EXPECT_THAT(Pixel(100, 0), LooksLike(kBlue));
}

TEST_F(WidgetPixelsTest, MasksClipOnlyWhatIsBelowThemAndFillsCrop) {
  // One entry makes two masks, at -150 with softness 0 and at -50 with softness 20. Each ends 30
  // from its middle, while the image inside would reach 45.
  Show(
      R"({"each": [[-150, 0], [-50, 20]], "position": ["$0", 0], "components": {"Box": {"size": 60}, "Mask": {"softness": "$1"}},
           "children": [{"components": {"Box": {"size": 90}, "Image": {}}}]},
          {"position": [100, 0], "components": {"Box": {"size": 100},
           "Image": {"image": "gallery/shapes.svg#quarters", "fillAmount": 0.75}}})");
  Shoot();
  EXPECT_THAT(Pixel(-150, 27), LooksLike(kWhite));
  EXPECT_THAT(Pixel(-150, 33), LooksLike(kBlack));
  EXPECT_THAT(Pixel(-50, 0), LooksLike(kWhite));
  // The soft edge fades over the last 20 units, from 10 to 30, so 20 is halfway.
  EXPECT_NEAR(Pixel(-50, 20).r, 0.5, 0.15);
  EXPECT_THAT(Pixel(-50, 33), LooksLike(kBlack));
  // The image spans 50 to 150, so a fill of 0.75 ends at 125. At 95 the left half still shows: a
  // picture squeezed into 75 units would already be green there.
  EXPECT_THAT(Pixel(95, 25), LooksLike(kRed));
  EXPECT_THAT(Pixel(120, 25), LooksLike(kGreen));
  EXPECT_THAT(Pixel(130, 25), LooksLike(kBlack));
}

TEST_F(WidgetPixelsTest, ArabicRunsFromTheRightAndLinksAreWhereTheyShow) {
  Show(R"({"name": "Words", "components": {"Text": {"bold": true, "align": "Left"}}})");
  const auto words = The<Text>("Words");
  // The number is 1 where the first word stands on the left and -1 where it stands on the right.
  // Multiplying by it lets the same checks serve both: a first word at 150 becomes -150, which is
  // below -100.
  const std::pair<const char*, float> cases[] = {{"<#ff0000>one</color> <link=\"b\"><#00ff00>two", 1},
                                                 {"<#ff0000>مرحبا</color> <link=\"b\"><#00ff00>بالعالم", -1}};
  for (const auto& [text, way] : cases) {
    words->text = text;
    Shoot();
    const float first = MiddleOf(kRed), second = MiddleOf(kGreen);
    EXPECT_LT(first * way, -100) << text;
    EXPECT_LT(first * way, second * way) << text;
    EXPECT_EQ(words->LinkAt(canvas->ToWorld({second, 0, 0})), "b") << text;
    EXPECT_FALSE(words->LinkAt(canvas->ToWorld({first, 0, 0}))) << text;
    EXPECT_FALSE(words->LinkAt(canvas->ToWorld({second, 80, 0}))) << text;
  }
}

}  // namespace
