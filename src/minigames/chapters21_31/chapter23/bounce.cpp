/*
 * Runs a two-part routine that waits for the scale to reach scaleFactor before it starts back to a
 * scale of one, whatever scale the prop had before.
 */
#include "minigames/chapters21_31/chapter23/bounce.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"

REGISTER_CLASS(GenericBounce, Component);

void GenericBounce::Describe(ClassInfo<GenericBounce>& info) {
  info.Field("scaleFactor", &GenericBounce::scaleFactor).Field("time", &GenericBounce::time);
  info.Operation("Bounce", &GenericBounce::Bounce);
}

void GenericBounce::Bounce() { Run(BounceCor()); }

Routine GenericBounce::BounceCor() {
  co_await Moves::ChaseScale(object, scaleFactor, time);
  co_await Moves::ChaseScale(object, Vec3(1), time);
}
