#include "engine/physics/body.h"

#include "engine/assets/describe.h"
#include "engine/physics/dynamics.h"

REGISTER_CLASS(Body, Component);

void Body::Describe(ClassInfo<Body>& info) {
  info.Field("kind", &Body::kind)
      .Field("gravityScale", &Body::gravityScale)
      .Field("drag", &Body::drag)
      .Field("friction", &Body::friction)
      .Field("bounciness", &Body::bounciness)
      .Field("fixedRotation", &Body::fixedRotation);
}

void Body::OnEnable() { Dynamics::Enlist(*this); }

void Body::OnDisable() { Dynamics::Delist(*this); }
