/*
 * Finds what a dropped piece lies on by probing a circle round it and passing over the piece's own
 * colliders.
 */
#include "minigames/framework/mechanics/drop_exchange.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

Ref<SceneObject> DropExchangeBase::FirstOtherNear(const SceneObject& piece, float radius, LayerMask layers) {
  for (const Ref<Collider> collider : Physics::AllInCircle(piece.Position(), radius, layers)) {
    if (collider->object != &piece) return collider->object;
  }
  return nullptr;
}
