/*
 * Connects touchable objects to two gestures. A shake object registers its collection when it
 * starts, and the interaction controller later reports it to the event hub. A swipe object only
 * keeps state between press and release.
 */
#include "scene/interactables/gesture_objects.h"

#include "engine/assets/describe.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interaction_controller.h"

REGISTER_CLASS(ShakeObject, InteractableObject);
REGISTER_CLASS(SwipeObject, InteractableObject);

void ShakeObject::Describe(ClassInfo<ShakeObject>& info) { info.Operation("Shake", &ShakeObject::Shake); }

void ShakeObject::OnStart() {
  // Without a collection on the same object it is not registered, so no shake is reported for it.
  if (const auto collection = Get<InteractableCollection>()) {
    InteractionController::instance->RegisterForShake(collection);
  }
}

void ShakeObject::Shake() { Log::Info("shake interactable"); }

void SwipeObject::Describe(ClassInfo<SwipeObject>& info) { info.Field("startedSwipe", &SwipeObject::startedSwipe); }

void SwipeObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  Log::Info("MouseDown");
  startedSwipe = true;
  // Kept in world units, so scrolling the view during the drag does not shift the start.
  mouseStartPosition = WorldPoint(mousePosition);
}

void SwipeObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  Log::Debug("MouseDrag");
}

void SwipeObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  startedSwipe = false;
  Log::Info("MouseUp");
}
