// The fixture for tests that look at what is drawn.
#pragma once

#include "engine/core/camera.h"
#include "engine/render/window/offscreen.h"
#include "support/engine_test.h"

void PrintTo(const Color& color, std::ostream* out);

/// A colour within the rounding of eight-bit blending.
MATCHER_P(LooksLike, wanted, "looks like " + testing::PrintToString(wanted)) {
  constexpr float kTolerance = 0.03f;
  return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= kTolerance;
}

/// A screen of 400 x 200 pixels, and a main camera with a black background that sees x -10 to 10 and y -5 to 5.
class DrawingTest : public EngineTest {
 protected:
  static constexpr Color kBlack{0, 0, 0}, kWhite{1, 1, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

  DrawingTest();

  /// Draws the scene as it is now into `shot`. If MARROWBY_SHOTS names a folder, a PNG of it goes there too.
  void Shoot();
  /// The last shot's colour at a place in the world.
  Color At(float x, float y) const;

  Ref<Camera> camera;
  Bitmap shot;

 private:
  Offscreen view;
};
