#include "ui/book/camera_framing.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"

REGISTER_CLASS(CameraFraming, Component);

void CameraFraming::Describe(ClassInfo<CameraFraming>& info) {
  info.Field("camera", &CameraFraming::camera).Field("area", &CameraFraming::area);
}

void CameraFraming::Frame() {
  camera->object->SetPosition(WithZ(object->Position(), camera->object->Position().z));
  camera->size = std::max(area.y, area.x / camera->Aspect()) / 2;
}
