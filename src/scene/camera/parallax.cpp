/*
 * Shifts scenery in step with a camera, and lets a drag pan one. ParallaxLayer works out its place
 * and scale afresh from the main camera in each late frame, whereas ParallaxMove adds a share of
 * the camera's sideways move since its last frame. ParallaxCameraObject drives its camera from the
 * place where the press began.
 */
#include "scene/camera/parallax.h"

#include "engine/assets/describe.h"
#include "scene/interactables/interaction_controller.h"

namespace {

/// Stays comparable while the panned camera moves.
Vec3 StillPoint(Vec3 mousePosition) {
  return InteractionController::instance->staticCamera->ScreenToWorld(mousePosition);
}

}  // namespace

REGISTER_CLASS(ParallaxLayer, Component);
REGISTER_CLASS(ParallaxMove, Component);
REGISTER_CLASS(ParallaxCameraObject, InteractableObject);

void ParallaxLayer::Describe(ClassInfo<ParallaxLayer>& info) {
  info.Field("xParallax", &ParallaxLayer::xParallax)
      .Field("yParallax", &ParallaxLayer::yParallax)
      .Field("sizeParallax", &ParallaxLayer::sizeParallax);
}

void ParallaxLayer::OnStart() {
  camera = Camera::Main();
  // The zoom at which the layer has scale 1.
  referenceSize = camera->size;
}

void ParallaxLayer::OnLateFrame() {
  if (!camera) return;
  object->SetLocalScale(WithZ(Vec2(CalculateScale(camera->size)), object->LocalScale().z));
  // Replaces x and y outright, so where the layer was placed in the scene counts only for z.
  object->SetPosition(WithZ(CalculatePosition(camera->size, camera->object->Position()), object->Position().z));
}

Vec2 ParallaxLayer::CalculatePosition(float newSize, Vec2 cameraPosition) const {
  const float scale = CalculateScale(newSize);
  // With factors of 0.2 and the camera at x 5, scale 1 puts the layer at 1. At half the reference
  // size the scale is 0.9, and it lies at 5 * (0.1 + 0.18) = 1.4.
  return cameraPosition * (1 - scale + Vec2(xParallax, yParallax) * scale);
}

void ParallaxMove::Describe(ClassInfo<ParallaxMove>& info) {
  info.Field("cameraTransform", &ParallaxMove::cameraTransform)
      .Field("speedCoefficient", &ParallaxMove::speedCoefficient);
}

void ParallaxMove::OnStart() {
  if (!cameraTransform) cameraTransform = Camera::Main()->object;
  lastPosition = cameraTransform->Position();
}

void ParallaxMove::OnFrame() {
  if (!cameraTransform) return;
  const Vec3 now = cameraTransform->Position();
  object->SetPosition(object->Position() + Vec3(speedCoefficient * (now.x - lastPosition.x), 0, 0));
  lastPosition = now;
}

void ParallaxCameraObject::Describe(ClassInfo<ParallaxCameraObject>& info) {
  info.Field("cameraTransform", &ParallaxCameraObject::cameraTransform)
      .Field("limitLeft", &ParallaxCameraObject::limitLeft)
      .Field("limitRight", &ParallaxCameraObject::limitRight);
}

void ParallaxCameraObject::MouseDown(Vec3 mousePosition) {
  mouseStartPosition = StillPoint(mousePosition);
  objectStartPosition = cameraTransform->Position();
}

void ParallaxCameraObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // Measured from the start of the press, so steps do not add up errors.
  const float x = objectStartPosition.x - (StillPoint(mousePosition).x - mouseStartPosition.x);
  // If the limits cross, the left one wins.
  cameraTransform->SetPosition(WithX(objectStartPosition, std::max(std::min(x, limitRight), limitLeft)));
}
