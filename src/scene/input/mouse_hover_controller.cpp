/*
 * Casts at the pointer in each frame and passes only changes of the hover state on to the cursor.
 */
#include "scene/input/mouse_hover_controller.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "scene/input/input_manager.h"
#include "ui/effects/resolution_controller.h"

REGISTER_CLASS(MouseHoverController, Component);

void MouseHoverController::OnFrame() {
  SetHovered(InputManager::instance->RaycastCollider2d(Input::Pointer()).Object() == object);
}

void MouseHoverController::SetHovered(bool now) {
  // An unchanged state ends here, so disabling an object that is not hovered leaves the cursor
  // alone.
  if (std::exchange(hovered, now) == now) return;
  Log::Info("The mouse {} {}", now ? "is over" : "has left", object->name);
  if (ResolutionController::instance) ResolutionController::instance->SetCursorHover(now);
}
