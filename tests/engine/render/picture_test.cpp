// Pictures, meshes and the window's pace: all that works without drawing.
#include "engine/render/picture.h"

#include "engine/render/mesh.h"
#include "engine/render/pictures/bitmap.h"
#include "engine/render/pictures/picture_source.h"
#include "engine/render/pictures/raster.h"
#include "engine/render/pictures/raster_workers.h"
#include "engine/render/sprite.h"
#include "engine/render/window/step_pacer.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PictureTest = EngineTest;
using MeshTest = EngineTest;

// Each case pairs the JSON value of a sprite's image with words that the ContentError must
// contain. The error has to come out of Make, so a case covers the way from the component's JSON
// down to the check that refuses the picture.
TEST_F(PictureTest, BadPicturesAreRefusedWithTheirCause) {
  const std::string png = Bitmap(40, 40).EncodePng();
  // A PNG opens with 8 bytes of signature and a header chunk of 25, so 50 bytes leave the size
  // readable and lose what follows it.
  WriteContent("cut.png", png.substr(0, 50));
  // Bytes 16 to 19 of a PNG are its width, which becomes 0x7f7f7f7f. The header's checksum no
  // longer matches either, yet the sides are the cause expected.
  WriteContent("huge.png", std::string(png).replace(16, 4, "\x7f\x7f\x7f\x7f"));
  WriteContent("cut.jpg", "\xff\xd8\xff\xe0");
  WriteContent("cut.svg", "<svg width='5' height='5'>\n<g>");
  WriteContent("huge.svg", "<svg width='90000' height='5'/>");
  WriteContent("sizeless.svg", "<svg/>");
  const std::pair<const char*, const char*> cases[] = {
      {R"("nowhere.svg")", "there is no file"},
      {R"("../../secret.png")", "outside the content folder"},
      {R"("cut.png")", "cut.png: the picture is damaged"},
      {R"("huge.png")", "sides must be"},
      {R"("cut.jpg")", "cut short"},
      {R"("cut.svg")", "cut.svg: line 2"},
      {R"("huge.svg")", "sides must be"},
      {R"("sizeless.svg")", "sides must be"},
      {R"("gallery/shapes.svg#moon")", "id=\"moon\""},
      {R"({"file": "gallery/shapes.svg", "cells": [2, 2], "cell": 4})", "no cell 4"},
      {R"({"file": "gallery/shapes.svg", "rect": [900, 0, 9, 9]})", "outside the picture"},
      {R"({"rect": [0, 0, 9, 9]})", "no picture to cut"}};
  for (const auto& [image, cause] : cases) {
    // Doubled braces are literal ones to fmt, so only the single pair in the middle is replaced.
    // The image goes in as raw JSON, which is why the plain names above carry their own quotes.
    const std::string json = fmt::format(R"({{"components": {{"Sprite": {{"image": {}}}}}}})", image);
    EXPECT_THAT([&] { Make(json); }, ThrowsMessage<ContentError>(HasSubstr(cause))) << image;
  }
  // Bytes of no known picture format give a Picture that tests false, not an exception.
  EXPECT_FALSE(Picture::Decode("<html>Not found</html>"));
}

TEST_F(PictureTest, PngKeepsColourAndTransparency) {
  Bitmap bitmap(2, 1);
  bitmap.pixels = {0xff102030, 0x80800000};
  EXPECT_EQ(Picture::Decode(bitmap.EncodePng()).ToBitmap().pixels, bitmap.pixels);
  // A screenshot is packed in bands, which must join up.
  Bitmap screen(1280, 720);
  for (int y = 0; y < screen.height; ++y) {
    // In every 90 rows the first 30 are blank and the other 60 are opaque noise that depends on x
    // and y, so a lost or swapped band shows. The products outgrow 24 bits (719 * 104729 is
    // 75300151), but the OR keeps alpha at 0xff.
    for (int x = 0; x < screen.width; ++x) screen.Row(y)[x] = y % 90 < 30 ? 0 : 0xff000000 | (x * 7919 ^ y * 104729);
  }
  EXPECT_EQ(Picture::Decode(screen.EncodePng()).ToBitmap().pixels, screen.pixels);
}

TEST_F(PictureTest, ALargeDrawingIsPaintedWholeABandAtATime) {
  // Wider than a band is deep, so that the halves, faded as one group, fall in several bands.
  WriteContent("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="1000">
    <g opacity="0.5"><path d="M0 0h1100v500H0z" fill="#f00"/><path d="M0 500h1100v500H0z" fill="#00f"/></g></svg>)");
  const Bitmap painted = Picture::Load("tall.svg").Source()->Rasterise(1100, 1000);
  // Every row is looked at, near the left edge on even rows and near the right edge on odd ones.
  // The colour from At is not dimmed by alpha: a half transparent red still has red above blue by
  // more than 0.9. ASSERT stops at the first bad row, which spares a thousand messages.
  for (int y = 0; y < painted.height; ++y) {
    const Color pixel = painted.At(y % 2 == 0 ? 3 : 1096, y);
    ASSERT_NEAR(pixel.a, 0.5f, 0.01f) << y;
    ASSERT_GT(y < 500 ? pixel.r - pixel.b : pixel.b - pixel.r, 0.9f) << y;
  }
}

TEST_F(PictureTest, ARasterKnowsWhereItIsOpaqueAndWhereEmpty) {
  // Opaque at the top edge, empty in the middle, faded below, with shapes across the three bands it is painted in.
  WriteContent("bands.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="2300">
    <path d="M0 0h1100v700H0z" fill="#f00"/><circle cx="500" cy="953" r="40" fill="#0f0"/>
    <path d="M0 1800h1100v500H0z" fill="#00f" opacity="0.5"/><path d="M1080 900h20v1000h-20z" fill="#ff0"/></svg>)");
  const SharedSource source = Picture::Load("bands.svg").Source();
  const int width = 1100, height = 2300;
  const Raster raster(*source, width, height);
  // Turns patches into plain arrays of low and high corners, which can be compared with == and
  // printed.
  const auto corners = [](const std::vector<Patch>& patches) {
    std::vector<std::array<float, 4>> all;
    for (const Patch& patch : patches) all.push_back({patch.low.x, patch.low.y, patch.high.x, patch.high.y});
    return all;
  };
  // It runs out to its edges, so its top is opaque to the last whole row of tiles whose filtering stays inside the
  // red, 21 rows of 32 pixels, and its empty middle is not drawn at all.
  EXPECT_TRUE(raster.bleeds);
  ASSERT_FALSE(raster.coverage.opaque.empty());
  // Patches are measured from 0 to 1 with y upwards, so the top 672 of 2300 rows run from about
  // 0.708 to 1. A 22nd row of tiles would end at 704, past the red's end at 700.
  EXPECT_EQ(corners({raster.coverage.opaque.front()}), corners({{{0, 1 - 672.0f / height}, {1, 1}}}));
  // This is pixel 330 across and 1400 down: below the circle, which ends at 993, above the blue,
  // which starts at 1800, and left of the yellow strip at 1080.
  const Vec2 middle(0.3f, 1 - 1400.0f / height);
  for (const auto* patches : {&raster.coverage.opaque, &raster.coverage.blended}) {
    for (const Patch& patch : *patches) {
      EXPECT_FALSE(glm::all(glm::greaterThan(middle, patch.low)) && glm::all(glm::lessThan(middle, patch.high)));
    }
  }
}

TEST_F(PictureTest, ReadsJpeg) {
  const Picture picture = Picture::Load("red.jpg");
  EXPECT_EQ(picture.Size(), Vec2(12, 8));
  // JPEG does not keep exact values, so the red is judged by its margin over blue.
  EXPECT_GT(picture.ToBitmap().At(3, 3).r - picture.ToBitmap().At(3, 3).b, 0.9f);
}

TEST_F(PictureTest, IsSharedWhileUsedAndReleasedWithItsLastUser) {
  const auto user = Make(R"({"components": {"Sprite": {"image": "gallery/shapes.svg#star"}}})");
  // A weak pointer watches the source without being a user of it; a shared one here would keep it
  // alive and the last check would fail.
  const std::weak_ptr<const PictureSource> source = user->Get<Sprite>()->image.Source();
  EXPECT_EQ(Picture::Load("gallery/shapes.svg#star").Source(), source.lock());
  user->Destroy();
  // Destroy alone is not expected to free the source; the object's hold on it is checked only
  // after a step.
  Step();
  EXPECT_TRUE(source.expired());
}

TEST(RasterWorkersTest, PicturesLargerThanMayBeMadeAtOnceAreStillMadeOneAfterAnother) {
  RasterWorkers workers;
  std::vector<std::future<Raster>> coming;
  // A film cannot be painted, so its result is an error at once, but it is sized as a large picture.
  for (int i = 0; i < 3; ++i) coming.push_back(workers.Start(MakeFilmSource({4000, 3000}), 4000, 3000));
  // The small picture is asked for last, behind three of 12 million pixels each, so it is ready
  // only if the failed ones give back their share of the limit.
  coming.push_back(workers.Start(MakePixelSource(Bitmap(2, 2)), 2, 2));
  for (std::future<Raster>& raster : coming) {
    // Waiting does not rethrow a stored error, so the failed rasters pass here. The time limit
    // turns a stuck queue into a failure instead of a hang.
    ASSERT_EQ(raster.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  }
  EXPECT_THROW(coming.front().get(), PictureError);
  EXPECT_EQ(coming.back().get().width, 2);
}

TEST_F(MeshTest, ARayReportsThePlaceInThePictureOfTheNearestMesh) {
  const auto far = Make(R"({"position": [0, 0, 5], "components": {"Mesh": {"size": [20, 20]}}})");
  const auto page = Make(R"({"position": [1, 0, 0], "scale": 2, "components": {"Mesh": {"rows": [
      [[-2, -1, 0], [0, -1, 1], [1, -1, 0]], [[-2, 1, 0], [0, 1, 1], [1, 1, 0]]]}}})");
  const Vec3 from(2, 1, -10);
  // The page stands at x 1 with scale 2, so its columns lie at x -3, 1 and 3 with z 0, 2 and 0.
  // The ray at x 2 passes midway between the last two, where u is 0.75 and z is 1, hence a
  // distance of 11 from z -10. The direction's length of 3 must not count.
  const MeshHit hit = Mesh::Raycast(from, {0, 0, 3});
  EXPECT_EQ(hit.mesh, page->Get<Mesh>());
  EXPECT_LT(Distance2D(hit.uv, {0.75f, 0.75f}), 1e-4);
  EXPECT_NEAR(hit.distance, 11, 1e-4);
  EXPECT_LT(Distance(hit.mesh->PointAt(hit.uv), hit.point), 1e-4);
  // The limit of 10.5 ends the ray just short of the page at 11.
  EXPECT_FALSE(Mesh::Raycast(from, {0, 0, 1}, 10.5f));
  EXPECT_FALSE(Mesh::Raycast(from, {0, 0, -1}));
  page->SetActive(false);
  EXPECT_EQ(Mesh::Raycast(from, {0, 0, 1}).mesh, far->Get<Mesh>());
}

TEST(StepPacerTest, GivesSixtyStepsASecondOnAnyDisplayAndGivesUpOnAStall) {
  for (const int rate : {20, 30, 50, 60, 75, 144, 1000}) {
    StepPacer pacer;
    int steps = 0;
    // Ten seconds of frames should give 600 steps at any rate, whether a frame has to yield
    // several steps or mostly none.
    for (int frame = 0; frame < rate * 10; ++frame) steps += pacer.StepsAfter(1.0 / rate);
    EXPECT_NEAR(steps, 600, 2) << rate;
  }
  StepPacer pacer;
  // Frames that are 2 ms early and late in turn must still give one step each, never none and then
  // two.
  for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.StepsAfter(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
  // Three seconds would be 180 steps. The count stops at kMaxSteps, and the zero after it shows
  // that the remainder is dropped, not carried into later frames.
  EXPECT_EQ(pacer.StepsAfter(3), StepPacer::kMaxSteps);
  EXPECT_EQ(pacer.StepsAfter(0), 0);
}

}  // namespace
