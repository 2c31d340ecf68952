/*
 * Renders the scene into a bitmap and reads colours back at places in the world, so At answers
 * from the last Shoot and not from the scene as it is now.
 */
#include "support/drawing_test.h"

#include <fstream>

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

DrawingTest::DrawingTest() {
  Screen::Resize(400, 200);
  camera = Make(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                    "components": {"Camera": {"size": 5, "background": "#000000"}}})")
               ->Get<Camera>();
}

void DrawingTest::Shoot() {
  shot = view.Shot();
  if (const char* shots = std::getenv("MARROWBY_SHOTS")) {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(std::filesystem::path(shots) / (name + ".png"), std::ios::binary) << shot.EncodePng();
  }
}

Color DrawingTest::At(float x, float y) const {
  const Vec3 pixel = camera->WorldToScreen({x, y, 0});
  // Bitmap rows run down while screen y runs up: with 200 rows, y 0 is row 199.
  return shot.At(static_cast<int>(pixel.x), shot.height - 1 - static_cast<int>(pixel.y));
}
