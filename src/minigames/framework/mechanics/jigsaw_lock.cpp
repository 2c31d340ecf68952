/*
 * Snaps a piece to its place by handing FirstWithin a list of just that one.
 */
#include "minigames/framework/mechanics/jigsaw_lock.h"

namespace JigsawLock {

bool TryLock(Ref<SceneObject> piece, Ref<SceneObject> place, float reach) {
  if (!FirstWithin({place}, piece->Position(), reach)) return false;
  piece->SetPosition(place->Position());
  return true;
}

}  // namespace JigsawLock
