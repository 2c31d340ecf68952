// What the kinds that are dropped on release share: the targets under them, and the judging of a drop.
#pragma once

#include "engine/core/component.h"

class InteractableCollection;
class InteractableObject;

/// The targets that a dragged thing overlaps, in the order in which they are tried.
using DropTargets = std::vector<Ref<InteractableCollection>>;

/// While a zoom zone is open, only what lies inside the top one can be reached.
bool IsWithinReach(Ref<InteractableCollection> target);

/// Tells a drop spot that `dragged` has come over it or has left. False when the target is no drop spot.
bool TellDropSpot(const InteractableObject& dragged, const InteractableCollection& target, bool enter);

/// Reports the drop on the first target on which a task wants it. False when there is none.
bool DropOnFirstGood(Ref<InteractableObject> dropped, DropTargets targets);
