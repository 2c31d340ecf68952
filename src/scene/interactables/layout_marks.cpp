/*
 * Registers both layout marks; only `Covering` has a field to set.
 */
#include "scene/interactables/layout_marks.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Clue, Component);

void Covering::Describe(ClassInfo<Covering>& info) { info.Field("until", &Covering::until); }

REGISTER_CLASS(Covering, Component);
