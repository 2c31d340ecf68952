/*
 * Polls the mouse once a frame, the wheel before the buttons, and reports zoom, press, drag and
 * release to the `InputManager`. Whether a zoom runs is read from the manager's shared flag, not
 * kept here.
 */
#include "scene/input/pc_controller.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "scene/input/input_manager.h"
#include "scene/surroundings.h"

namespace {

/// About ten notches lead from the full view to the closest.
constexpr float kAxisPerNotch = 0.5f;
/// How fast the zoom follows the wheel, a second.
constexpr float kWheelResponse = 50;

}  // namespace

REGISTER_CLASS(PcController, Controller);

void PcController::Describe(ClassInfo<PcController>& info) {
  info.Field("zoomSensitivity", &PcController::zoomSensitivity);
}

void PcController::OnFrame() {
  ReadWheel();
  ReadButtons();
  ReadBackKey();
}

void PcController::ReadWheel() {
  InputManager& input = *InputManager::instance;
  // A wheel has no release, so the first frame without motion ends the zoom. The smoothed value
  // restarts from zero for the next one.
  if (Input::Wheel() == 0) {
    if (!InputManager::isZooming) return;
    previousZoomValue = 0;
    return input.ZoomEnded();
  }
  if (!input.IsZoomEnabled() || input.isHoldingSomething() || !IsOnlyGameplayShown()) return;
  if (!InputManager::isZooming) input.StartZooming(Camera::Main()->ScreenToWorld(Input::Pointer()));
  const float value = Input::Wheel() * kAxisPerNotch * zoomSensitivity;
  Log::Debug("PC Zoom: {}", value);
  // One notch at the default sensitivity is 1 * 0.5 * 100 = 50. In a frame of 0.01 seconds the
  // factor is 0.5, so the zoom goes from 0 to 25, then to 37.5.
  previousZoomValue = Lerp(previousZoomValue, value, Clock::Delta() * kWheelResponse);
  input.ZoomBy(previousZoomValue);
}

void PcController::ReadButtons() {
  if (Input::WentDown(MouseButton::Left)) {
    Press(Input::Pointer());
  } else if (Input::WentUp(MouseButton::Left)) {
    Release(Input::Pointer());
  } else if (pressed && Input::IsHeld(MouseButton::Left)) {
    // After a forced release `pressed` is false, so a button that is still down sends no more
    // drags.
    InputManager::instance->Holding(Input::Pointer());
  }
  if (Input::WentUp(MouseButton::Right)) lastPanPoint.reset();
}

void PcController::PanMove() {
  if (!lastPanPoint) Log::Debug("ovde ulazi");
  if (lastPanPoint || Input::IsHeld(MouseButton::Left)) PanTo(Input::Pointer());
}

void PcController::ForceRelease() { Release(Input::Pointer()); }
