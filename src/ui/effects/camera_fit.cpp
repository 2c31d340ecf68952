/*
 * Fits a camera to the shape of the screen, or to another camera. The viewport is worked out again
 * only when the screen size changes; the following camera copies size and position in each late
 * frame.
 */
#include "ui/effects/camera_fit.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"

namespace {

constexpr float kNarrowest = 1.33f, kWidest = 2.415459f;

}  // namespace

REGISTER_CLASS(FixIphoneXCamera, Component);

Rect FixIphoneXCamera::ViewportFor(float aspect) {
  if (aspect >= kNarrowest && aspect <= kWidest) {
    Log::Info("aspectRatio: return");
    return {0, 0, 1, 1};
  }
  // Below 1 the screen is too narrow and the height shrinks; above 1 it is too wide and the width
  // shrinks. An aspect of 1 gives a picture about 0.75 high, and 3 gives one about 0.81 wide.
  const float scaleHeight = aspect / Clamp(aspect, kNarrowest, kWidest);
  Log::Info("scaleHeight: {}", scaleHeight);
  return Rect::Around(Vec2(0.5f), scaleHeight < 1 ? Vec2(1, scaleHeight) : Vec2(1 / scaleHeight, 1));
}

void FixIphoneXCamera::OnFrame() {
  const Vec2 screen = Screen::Size();
  // The stored size starts at zero, so the first frame sets the viewport too.
  if (std::exchange(lastResolution, screen) == screen) return;
  Log::Info("aspectRatio: {} width : {} height : {}", screen.x / screen.y, screen.x, screen.y);
  Get<Camera>()->viewport = ViewportFor(screen.x / screen.y);
}

REGISTER_CLASS(OrtoFollowCamera, Component);

void OrtoFollowCamera::Describe(ClassInfo<OrtoFollowCamera>& info) {
  info.Field("cameraToFollow", &OrtoFollowCamera::cameraToFollow);
}

void OrtoFollowCamera::OnLateFrame() {
  if (!cameraToFollow) cameraToFollow = Camera::Main();
  if (!cameraToFollow) return;
  Get<Camera>()->size = cameraToFollow->size;
  const Vec3 place = cameraToFollow->object->Position();
  if (object->Position() != place) object->SetPosition(place);
}
