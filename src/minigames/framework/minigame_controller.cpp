/*
 * Holds the current mini-game and turns requests to finish or skip it into events. Finishing also
 * hides its object once the event has been raised. Setting a mini-game tells the gameplay screen
 * to open or close its view to match.
 */
#include "minigames/framework/minigame_controller.h"

#include "engine/assets/describe.h"
#include "minigames/framework/minigame_object.h"
#include "scene/interactables/interactable_object_events.h"
#include "ui/dialogs/screens/gameplay_screen.h"

REGISTER_CLASS(MinigameController, Component);

void MinigameController::Describe(ClassInfo<MinigameController>& info) {
  // Both overloads go by the name "Finish", so the casts pick which one each entry registers.
  info.Operation("Finish", static_cast<void (MinigameController::*)()>(&MinigameController::Finish))
      .Operation("Finish", static_cast<void (MinigameController::*)(Ref<MinigameObject>)>(&MinigameController::Finish))
      .Operation("Skip", &MinigameController::Skip);
}

void MinigameController::Finish() {
  if (!RequireMinigame()) return;
  // If this ends the level, its zone closes inside the event, and the current mini-game is gone.
  const Ref<MinigameObject> finished = currentMinigame;
  InteractableObjectEvents::instance->completeMinigame.Raise(finished);
  if (finished) finished->object->SetActive(false);
}

void MinigameController::Finish(Ref<MinigameObject> miniGameObject) {
  // Assigned directly and not through `SetMinigame`, so the gameplay screen is not told of the
  // change.
  currentMinigame = miniGameObject;
  Finish();
}

void MinigameController::Skip() {
  if (RequireMinigame()) InteractableObjectEvents::instance->skipMinigame.Raise(currentMinigame);
}

bool MinigameController::RequireMinigame() const {
  if (!currentMinigame) Log::Error("You must have an active mini game");
  // The test above only writes the log line; the answer comes from `IsMiniGameOpened`.
  return IsMiniGameOpened();
}

void MinigameController::SetMinigame(Ref<MinigameObject> mgo) {
  if (const Ref<GameplayScreen> screen = GameplayScreen::instance) {
    // An empty or inactive mini-game closes the view. The screen is told before `currentMinigame`
    // changes, so whatever reads it during these calls still finds the previous one.
    mgo && mgo->object->IsActive() ? screen->MiniGameOpen(mgo->keypadHint) : screen->MiniGameClose(false);
  }
  currentMinigame = mgo;
}

bool MinigameController::IsMiniGameActive() const { return currentMinigame && currentMinigame->isActive; }

bool MinigameController::IsInScene() const { return currentMinigame && currentMinigame->isInScene; }
