/*
 * Registers the three relays and lists for content the bindable actions and the operation of each;
 * the operation raises the actions, so the whole path from call to effect is set up in content.
 */
#include "scene/utilities/event_relays.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(MultiEventController, Component);
REGISTER_CLASS(ToogleGameObjectsController, Component);
REGISTER_CLASS(AnimationsController, Component);

void MultiEventController::Describe(ClassInfo<MultiEventController>& info) {
  // The quoted names are what content refers to, so they have to stay the same even if a member is
  // renamed.
  info.Field("multiEvent", &MultiEventController::multiEvent);
  info.Operation("InvokeMultiEvent", &MultiEventController::InvokeMultiEvent);
}

void ToogleGameObjectsController::Describe(ClassInfo<ToogleGameObjectsController>& info) {
  info.Field("toggleEvent", &ToogleGameObjectsController::toggleEvent);
  info.Operation("ToggleGameObject", &ToogleGameObjectsController::ToggleGameObject);
}

void AnimationsController::Describe(ClassInfo<AnimationsController>& info) {
  info.Field("animationsEvent", &AnimationsController::animationsEvent);
  info.Operation("InvokeAnimation", &AnimationsController::InvokeAnimation);
}
