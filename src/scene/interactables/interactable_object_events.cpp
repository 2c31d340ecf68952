/*
 * Registers the event hub as a component, with no described fields.
 */
#include "scene/interactables/interactable_object_events.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(InteractableObjectEvents, Component);
