#include "engine/physics/body.h"

#include "engine/assets/describe.h"
#include "engine/physics/dynamics.h"

namespace {

// Not a Static: it counts the bodies that exist, so it is back at nought by itself once they are all gone.
int existing = 0;

}  // namespace

REGISTER_CLASS(Body, Component);

Body::Body() { ++existing; }

Body::~Body() { --existing; }

bool Body::AnyExist() { return existing > 0; }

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
