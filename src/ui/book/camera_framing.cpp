/*
 * Each late frame, and once on enabling, this centres a camera on its subject and sizes the view
 * so that the whole area fits.
 */
#include "ui/book/camera_framing.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"

REGISTER_CLASS(CameraFraming, Component);

void CameraFraming::Describe(ClassInfo<CameraFraming>& info) {
  info.Field("camera", &CameraFraming::camera)
      .Field("subject", &CameraFraming::subject)
      .Field("area", &CameraFraming::area);
}

void CameraFraming::Frame() {
  const SceneObject& framed = subject ? *subject : *object;
  const Vec2 span = area * Vec2(framed.WorldScale());
  camera->object->SetPosition(WithZ(framed.Position(), camera->object->Position().z));
  // Size is half the view's height: an area 8 wide and 3 high at aspect 2 gives max(3, 4) / 2 = 2.
  camera->size = std::max(span.y, span.x / camera->Aspect()) / 2;
}
