/*
 * Moves the children up to the parent with their local placement, then destroys the emptied
 * object.
 */
#include "scene/inventory/unpack.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Unpack, Component);

void Unpack::OnCreate() {
  for (const Ref<SceneObject> child : object->Children()) child->SetParent(object->Parent(), Keep::Local);
  object->Destroy();
}
