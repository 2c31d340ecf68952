/*
 * Keeps the state that the device readers share, a running press and the last point of a pan, and
 * turns it into calls on the `InputManager`.
 */
#include "scene/input/controller.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "scene/input/input_manager.h"

REGISTER_CLASS(Controller, Component);

// With no camera left the whole scene is ending, and there is nobody to tell.
void Controller::OnDisable() {
  if (Camera::Main()) ForceRelease();
}

void Controller::Press(Vec3 position) {
  // Set before the manager is told, so that a handler which blocks input during the press can
  // still release it.
  pressed = true;
  lastPanPoint.reset();
  InputManager::instance->Pressed(position);
}

void Controller::Release(Vec3 position) {
  // Cleared first: a release handler that disables this reader comes back here and must not
  // release twice.
  if (!std::exchange(pressed, false)) return;
  lastPanPoint.reset();
  InputManager::instance->Relesed(position);
}

void Controller::PanTo(Vec3 position) {
  const Vec3 point = InputManager::instance->PanPoint(position);
  if (lastPanPoint) InputManager::instance->MoveCameraBy(point - *lastPanPoint);
  lastPanPoint = point;
}

void Controller::ReadBackKey() {
  if (Input::WentDown(Key::Back)) InputManager::instance->SystemBackDownButton();
  if (Input::WentUp(Key::Back)) InputManager::instance->SystemBackButton();
}
