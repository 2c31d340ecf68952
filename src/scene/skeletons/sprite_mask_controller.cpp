/*
 * Pairs the latest started mask with the latest registered maskable object, keeping one of each.
 * RegisterMask and RegisterMaskableObject both end in Link, so either may come first.
 */
#include "scene/skeletons/sprite_mask_controller.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"

REGISTER_CLASS(SpriteMaskController, Component);
REGISTER_CLASS(RegisterMaskable, Component);

void SpriteMaskController::OnCreate() {
  instance = this;
  SpriteMask::started.Add(this, &SpriteMaskController::RegisterMask);
}

void SpriteMaskController::RegisterMask(Ref<SpriteMask> mask) {
  currentMask = mask;
  Link();
}

void SpriteMaskController::RegisterMaskableObject(Ref<SceneObject> obj) {
  currentMaskable = obj;
  Link();
}

void SpriteMaskController::Link() {
  // Does nothing until both halves are known; a later arrival links again.
  if (currentMask && currentMaskable) currentMask->maskedTransformBrenn = currentMaskable;
}

void RegisterMaskable::OnStart() {
  if (SpriteMaskController::instance) SpriteMaskController::instance->RegisterMaskableObject(object);
}
