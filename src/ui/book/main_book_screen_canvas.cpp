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

void MainBookScreenCanvas::SetAspect() {
  const double exactWidth = static_cast<double>(kPreviewHeight) * Screen::Width() / Screen::Height();
  const auto width = static_cast<int>(std::nearbyint(exactWidth));
  levelPreviewCamera->SetSize(width, kPreviewHeight);
  Box::Of(*levelPreview->object).SetSize(Vec2(width, kPreviewHeight));
  levelPreview->texture = levelPreviewCamera;
}
