/*
 * Keeps a list of the enabled cameras and converts points between screen pixels, viewport
 * fractions and world positions. A camera joins the list in `OnEnable` and leaves it in
 * `OnDisable`, and `Main` and `All` read from that list alone. `PixelRect` underlies the
 * conversions, directly for pixels and through `Aspect` for the width of the world in view.
 */
#include "engine/core/camera.h"

#include "engine/assets/describe.h"

namespace {

Static<std::vector<Ref<Camera>>> liveCameras;

}  // namespace

REGISTER_CLASS(Camera, Component);

void Camera::Describe(ClassInfo<Camera>& info) {
  info.Field("size", &Camera::size)
      .Field("order", &Camera::order)
      .Field("viewport", &Camera::viewport)
      .Field("layers", &Camera::layers)
      .Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : liveCameras) {
    if (camera->object->tag == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::All() {
  // Sorts a copy, and stably, so cameras of equal order stay in the order in which they were
  // enabled.
  std::vector<Ref<Camera>> cameras = liveCameras;
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });
  return cameras;
}

void Camera::OnEnable() { liveCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, Ref(this)); }

Rect Camera::PixelRect() const {
  const Vec2 surface = targetSize.value_or(Screen::Size());
  // At least one pixel each way, so that `Aspect` and `ScreenToViewport` don't divide by zero.
  return Rect::Around(viewport.Centre() * surface, glm::max(viewport.Size() * surface, Vec2(1)));
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // With size 5 and aspect 2 the half extent is (10, 5), so viewport (1, 0.5) becomes (10, 0)
  // before the turn.
  const Vec2 offset = (Vec2(point) * 2.0f - 1.0f) * HalfExtent();
  return object->Position() + Vec3(Rotated(offset, object->Angle()), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 offset = point - object->Position();
  return {(Rotated(offset, -object->Angle()) / HalfExtent() + 1.0f) / 2.0f, offset.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}
