/*
 * Checks the skeleton component by drawing small figures and looking at the colours of single
 * points, or by measuring their bounds. The fixture writes three coloured squares and a figure
 * with two parts, then keeps one skeleton ready for each test. Time advances in steps of 60 a
 * second, while start frames are counted at 30 a second. A play call poses the figure at once, so
 * some checks follow it without a step.
 */
#include "engine/animation/skeleton.h"

#include "support/drawing_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Each square is 200 pixels and comes out 2 units wide, so the hand at x 3 covers 2 to 4 and the
// arm -1 to 1.
class SkeletonTest : public DrawingTest {
 protected:
  /// A red square at the origin, and a green one that hangs from it three units to the right.
  SkeletonTest() {
    for (const std::string color : {"red", "lime", "blue"}) {
      WriteContent(color + ".svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
                                                  <rect width="200" height="200" fill="{}"/></svg>)",
                                               color));
    }
    // The hand is listed before the arm it hangs from, so parents may be given in any order. The
    // blend of 1 is in seconds.
    WriteContent("crane.json", R"({
      "parts": {"hand": {"image": "lime.svg", "parent": "arm", "position": [3, 0]}, "arm": {"image": "red.svg"}},
      "skins": {"cold": {"hand": "blue.svg"}}, "blend": 1,
      "animations": {"Raise": {"arm.angle": [[1, 90, "linear"]]}, "Reach": {"hand.x": [[2, 4, "linear"]]}, "Rest": {},
                     "Flash": {"hand.image": [[0.5, "blue.svg"]], "arm.alpha": 0, "hand.active": [[1, false]]}}})");
    crane = Make(R"({"components": {"Skeleton": {"data": "crane"}}})")->Get<Skeleton>();
  }

  void Play(const std::string& name, bool blend = false, float frame = 0) {
    crane->PlayCustomSpineAnimation(false, 0, 0, frame, false, false, false, name, "", MaskInteraction::None, 1, true,
                                    blend);
  }
  // At rest the figure's right edge is at 4, so this is how far the hand has moved out. It holds
  // only while the arm is not turned.
  float Reach() const { return crane->LocalBounds().Max().x - 4; }

  Ref<Skeleton> crane;
};

TEST_F(SkeletonTest, PartsFollowTheirParentsAndTracksAddUp) {
  crane->SetAnimation(0, "Raise", false);
  // At a quarter of the speed, 2 seconds play 0.5 of this animation and move the hand out by 1 to
  // x 4. Raise has turned the arm by 90 degrees, so the hand stands at (0, 4) and covers y from 3
  // to 5.
  crane->SetAnimation(1, "Reach", false).timeScale = 0.25f;
  Pass(2);
  Shoot();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(0, 4.8f), LooksLike(kGreen));
  EXPECT_THAT(At(0, 2.8f), LooksLike(kBlack));
  EXPECT_THAT(At(3, 0), LooksLike(kBlack));
}

TEST_F(SkeletonTest, KeyedSlotsComeBackAndWhatCodeSetsStays) {
  // A colour set by code, which no animation keys for red, has to outlast Flash and Rest.
  crane->FindSlot("arm")->color.r = 0.5f;
  Play("Flash");
  Pass(0.6);
  Shoot();
  EXPECT_THAT(At(3, 0), LooksLike(kBlue));
  EXPECT_THAT(At(0, 0), LooksLike(kBlack));
  Pass(0.5);
  Shoot();
  EXPECT_THAT(At(3, 0), LooksLike(kBlack));
  // Rest keys nothing, so the hand gets back its own image and is shown again, without a step in
  // between.
  Play("Rest");
  Shoot();
  EXPECT_THAT(At(3, 0), LooksLike(kGreen));
  EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0, 0}));

  crane->initialSkinName = "cold";
  crane->Initialize(true);
  EXPECT_EQ(crane->FindSlot("hand")->image.Path(), "blue.svg");
}

TEST_F(SkeletonTest, OnACanvasItIsDrawnOnceInItsTurnAndFadesWithItsGroup) {
  // The fixture's own crane stands at the same place and would show up in the picture.
  crane->object->DestroyNow();
  Make(R"({"components": {"Canvas": {"referenceSize": [2000, 1000]}}, "children": [
    {"components": {"Group": {"alpha": 0.5}, "Skeleton": {"data": "crane"}}},
    {"position": [350, 0], "components": {"Box": {"size": [100, 100]}, "Image": {"color": "#0000ff"}}}]})");
  Step();
  Shoot();
  // Drawn once at alpha 0.5 over black, red comes out as 0.5; drawn twice it would be 0.75.
  EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0, 0}));
  EXPECT_THAT(At(2.5f, 0), LooksLike(Color{0, 0.5f, 0}));
  // The box covers x 3 to 4, on top of the hand, because it comes later among the children.
  EXPECT_THAT(At(3.5f, 0), LooksLike(kBlue));
}

TEST_F(SkeletonTest, StartsFromAFrameStopsResumesAndLoops) {
  // Frame 15 is 0.5 seconds, a quarter of the way to 4, hence 1.
  Play("Reach", false, 15);
  EXPECT_NEAR(Reach(), 1, 1e-3) << "posed at once";
  EXPECT_EQ(crane->CurrentAnimationLenght(), 2);
  EXPECT_EQ(crane->AnimationLenght("Fly"), 0);
  crane->StopAnimation();
  Pass(1);
  EXPECT_NEAR(Reach(), 1, 1e-3);
  crane->ResumeAnimation();
  crane->Track(0)->loop = true;
  crane->timeScale = 2;
  // 1.25 seconds at double speed add 2.5 to the 0.5 where it stopped. In a loop of 2 seconds that
  // 3.0 falls at 1.0, where the hand is out by 2.
  Pass(1.25);
  EXPECT_NEAR(Reach(), 2, 1e-3);
}

// The flag works on the call after it. Reach asked for a blend, so Rest comes in over one second
// and is half way after 0.5; that call did not ask, so the next one takes over at once.
TEST_F(SkeletonTest, BlendsOnlyAfterACallThatAskedForIt) {
  Play("Reach", true, 60);
  Play("Rest");
  Pass(0.5);
  EXPECT_NEAR(Reach(), 2, 1e-3);
  Play("Rest", true);
  EXPECT_NEAR(Reach(), 0, 1e-3);
}

TEST_F(SkeletonTest, FadesGoByFrames) {
  crane->object->SetActive(false);
  crane->PlayCustomSpineAnimation(true, 0.1f, 1.8f, 0, true, false, false, "Rest", "", MaskInteraction::None, 1, true,
                                  false);
  // The fade in takes ten frames, so the ninth is still short of full.
  Step(9);
  EXPECT_LT(crane->color.a, 1);
  Step();
  EXPECT_EQ(crane->color.a, 1);
  // The fade out begins when 1.8 seconds, or 108 frames, have passed. Ten steps are already done,
  // and nine frames into the fade a tenth is left.
  Step(108 - 10 + 9);
  EXPECT_NEAR(crane->color.a, 0.1, 1e-3);
  Step();
  EXPECT_EQ(crane->color.a, 0);
  // At the end of the fade the object is switched off as well, not just drawn with no alpha.
  EXPECT_FALSE(crane->object->IsActive());
}

TEST_F(SkeletonTest, BadFiguresAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "ring"},
      {R"({"parts": {"arm": {"parent": "leg"}}})", "there is no part \"leg\""},
      {R"({"parts": {"arm": {}}, "animations": {"Go": {"arn.x": 1}}})", "Go: there is no part"},
      {R"({"parts": {"arm": {}}, "animations": {"Go": {"arm.z": 1}}})", "in the plane"}};
  for (const auto& bad : cases) {
    // The figure is given in place of a file's name, so each case carries its own data.
    EXPECT_THAT([&] { Make(fmt::format(R"({{"components": {{"Skeleton": {{"data": {}}}}}}})", bad.first)); },
                ThrowsMessage<ContentError>(HasSubstr(bad.second)));
  }
}

}  // namespace
