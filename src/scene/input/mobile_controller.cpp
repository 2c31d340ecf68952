/*
 * Reads the touches once a frame and sorts them into a pinch, the wait after a pinch, or a single
 * finger that presses, drags and releases. The last finger position is remembered, because a press
 * can end when no touch is left to ask.
 */
#include "scene/input/mobile_controller.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "scene/input/input_manager.h"

namespace {

Vec3 WorldPoint(const Touch& touch) { return Camera::Main()->ScreenToWorld(WithZ(touch.position, 0)); }

}  // namespace

REGISTER_CLASS(MobileController, Controller);

void MobileController::OnFrame() {
  InputManager& input = *InputManager::instance;
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty() && pressed) {
    Log::Info("mobile relesed2");
    Release(fingerPosition);
  }

  if (touches.size() == 2 && input.IsZoomEnabled() && !zoomStoped && !input.isHoldingSomething()) {
    if (!Pinch(touches[0], touches[1])) return;
  } else if (isZooming) {
    // The finger that stays down after a pinch could otherwise go on as a drag, so nothing is read
    // until the screen is empty.
    if (!touches.empty()) return;
    isZooming = zoomStoped = false;
    input.ZoomEnded();
  } else if (touches.size() == 1) {
    ReadFinger(touches[0]);
  }
  ReadBackKey();
}

bool MobileController::Pinch(const Touch& first, const Touch& second) {
  fingerPosition = WithZ(first.position, 0);
  if (Physics::HitAt(WorldPoint(first), LayerMask::Of("AssetBar"))) return false;
  const float apart = Distance2D(first.position, second.position);
  if (!isZooming) {
    isZooming = true;
    // Starting from the current distance makes the first step zero. Fingers 200 pixels apart and
    // then 230 zoom by 0 and then by 30.
    distance = apart;
    InputManager::instance->StartZooming((WorldPoint(first) + WorldPoint(second)) / 2.0f);
  }
  InputManager::instance->ZoomBy(apart - distance);
  distance = apart;
  // A pan that went on from a point noted before the pinch would make the view jump.
  lastPanPoint.reset();
  zoomStoped = first.phase == Touch::Phase::Ended || second.phase == Touch::Phase::Ended;
  return true;
}

// A cancelled touch counts as held, and is released in the next frame, when it is gone.
void MobileController::ReadFinger(const Touch& touch) {
  fingerPosition = WithZ(touch.position, 0);
  if (touch.phase == Touch::Phase::Began) {
    Log::Info("mobile Pressed");
    Press(fingerPosition);
  } else if (touch.phase == Touch::Phase::Ended) {
    Log::Info("mobile relesed");
    Release(fingerPosition);
  } else if (pressed) {
    InputManager::instance->Holding(fingerPosition);
  }
}

void MobileController::PanMove() {
  // A pan begins with exactly one finger down, but one that has begun goes on whatever the number
  // of touches.
  if (lastPanPoint || Input::Touches().size() == 1) PanTo(fingerPosition);
}

void MobileController::OnDisable() {
  Log::Info("mobile OnDisable");
  Controller::OnDisable();
}

void MobileController::OnPause(bool paused) {
  Log::Info("mobile OnApplicationPause");
  Controller::OnPause(paused);
}
