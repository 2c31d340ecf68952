/*
 * Sets the pointer's picture and takes requests about the display, which end in the log. On
 * creation it publishes itself as the shared instance and has the dialog manager fit its panels
 * around a notch.
 */
#include "ui/effects/resolution_controller.h"

#include "engine/assets/describe.h"
#include "engine/render/cursor.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(ResolutionController, Component);

void ResolutionController::Describe(ClassInfo<ResolutionController>& info) {
  info.Field("cursorTexture", &ResolutionController::cursorTexture).Field("hotSpot", &ResolutionController::hotSpot);
  info.Operation("ToggleFullscreen", &ResolutionController::ToggleFullscreen)
      .Operation("RefreshDisplay", &ResolutionController::RefreshDisplay)
      .Operation("RefreshDisplayFixedAspect", &ResolutionController::RefreshDisplayFixedAspect);
}

void ResolutionController::OnCreate() {
  instance = this;
  // The manager may not exist yet, and then the call is skipped.
  if (UIManager::instance) UIManager::instance->FixNotches();
}

void ResolutionController::SetCursorHover(bool isHover) {
  // Leaving passes an empty picture and no hot spot, so nothing of the hover pointer stays behind.
  isHover ? Cursor::Set(cursorTexture, hotSpot) : Cursor::Set({});
}

void ResolutionController::RefreshDisplay() { Log::Info("RefreshDisplay"); }

void ResolutionController::RefreshDisplayFixedAspect(bool modeChanged) {
  Log::Info("RefreshDisplayFixedAspect modeChanged: {}", modeChanged);
}
