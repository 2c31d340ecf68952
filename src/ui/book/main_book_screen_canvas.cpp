#include "ui/book/main_book_screen_canvas.h"

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace {

constexpr double kSetUpDelay = 0.05;
constexpr int kPreviewHeight = 937;

}  // namespace

REGISTER_CLASS(MainBookScreenCanvas, Component);

void MainBookScreenCanvas::Describe(ClassInfo<MainBookScreenCanvas>& info) {
  info.Field("levelPreviewCamera", &MainBookScreenCanvas::levelPreviewCamera)
      .Field("levelPreview", &MainBookScreenCanvas::levelPreview);
}

void MainBookScreenCanvas::OnStart() { CallAfter("SetAspect", kSetUpDelay, &MainBookScreenCanvas::SetAspect); }

void MainBookScreenCanvas::OnFrame() {
  // The preview grows into the level, and would be stretched if it kept an earlier shape of the window.
  if (fittedScreen && *fittedScreen != Screen::Size()) SetAspect();
}

void MainBookScreenCanvas::SetAspect() {
  fittedScreen = Screen::Size();
  // The level's part of the screen, without the bars that an extreme shape gets.
  const Rect view = Camera::Main()->PixelRect();
  const double exactWidth = static_cast<double>(kPreviewHeight) * view.width / view.height;
  const auto width = static_cast<int>(std::nearbyint(exactWidth));
  levelPreviewCamera->SetSize(width, kPreviewHeight);
  Box::Of(*levelPreview->object).SetSize(Vec2(width, kPreviewHeight));
  levelPreview->texture = levelPreviewCamera;
}
