// The gallery shows everything that the engine can draw. To look at it:
//   MARROWBY_SHOTS=/tmp build/release/tests --gtest_filter='GalleryTest.*'
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "support/drawing_test.h"

namespace {

using GalleryTest = DrawingTest;

TEST_F(GalleryTest, EveryExhibitAddsToThePicture) {
  Screen::Resize(1280, 720);
  camera->size = 6.2f;
  camera->background = Color{0.25f, 0.3f, 0.36f};
  for (const std::string& exhibit : Content::Matching("gallery/*.json")) {
    Shoot();
    const Bitmap before = shot;
    Template::Load(exhibit).Instantiate();
    Pass(1.2);
    Shoot();
    EXPECT_TRUE(shot.pixels != before.pixels) << exhibit;
  }
}

}  // namespace
