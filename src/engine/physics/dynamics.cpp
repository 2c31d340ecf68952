/*
 * Moves bodies by one step, with Box2D working out the collisions of the dynamic ones. Kinematic
 * bodies are moved first, directly on their objects; then, if there is a dynamic body, `Enter`
 * copies the bodies into a fresh world, the world steps, and `Leave` writes the dynamic ones back.
 * Fixtures carry indexes into `Physics::Colliders()`, so that list must not change while the world
 * exists.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityPasses = 12, kPositionPasses = 6;
/// A body smaller than this, as in a zone that is still opening, waits.
constexpr float kSmallestRadius = 0.02f;

Static<std::vector<Ref<Body>>> bodies;

Collider* ColliderOf(b2Fixture* fixture) { return Physics::Colliders().at(fixture->GetUserData().pointer); }

class IgnoredPairs : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return !Physics::Ignores(ColliderOf(a), ColliderOf(b)); }
};

/// Gives how far the shape reaches from the body's middle.
float AddFixtures(b2Body& target, const Body& body, size_t colliderIndex) {
  const WorldShape& shape = Physics::Colliders()[colliderIndex]->Shape();
  b2FixtureDef fixture;
  fixture.friction = body.friction;
  fixture.restitution = body.bounciness;
  fixture.userData.pointer = colliderIndex;
  // A copy, since the collider's cached shape is in world coordinates and must stay so, while
  // Box2D wants corners relative to the body.
  for (b2PolygonShape polygon : shape.polygons) {
    for (int i = 0; i < polygon.m_count; ++i) polygon.m_vertices[i] -= target.GetPosition();
    polygon.m_centroid -= target.GetPosition();
    // Queries use a radius of 0; the solver gets Box2D's usual skin instead.
    polygon.m_radius = b2_polygonRadius;
    fixture.shape = &polygon;
    target.CreateFixture(&fixture);
  }
  if (auto circle = shape.circle) {
    circle->m_p -= target.GetPosition();
    fixture.shape = &*circle;
    target.CreateFixture(&fixture);
  }
  return std::max(shape.bounds.width, shape.bounds.height) / 2;
}

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void Dynamics::Enlist(Body& body) { bodies.emplace_back(&body); }

void Dynamics::Delist(Body& body) { std::erase(bodies, Ref(&body)); }

void Dynamics::Step() {
  // Also keeps the division by the delta in `Enter` from dividing by zero.
  if (Clock::Delta() <= 0) return;
  for (const Ref<Body> body : bodies) {
    if (body->kind == Body::Kind::Kinematic) MoveKinematic(*body);
  }
  if (std::ranges::none_of(bodies, [](Ref<Body> body) { return body->kind == Body::Kind::Dynamic; })) return;

  // A puzzle has a handful of bodies, so the world is made anew from the scene each step and can never be stale.
  const auto world = std::make_unique<b2World>(b2Vec2(0, -kGravity));
  IgnoredPairs filter;
  world->SetContactFilter(&filter);
  std::vector<b2Body*> entered;
  for (const Ref<Body> body : bodies) entered.push_back(Enter(*world, *body));
  world->Step(Clock::Delta(), kVelocityPasses, kPositionPasses);
  // `entered` runs parallel to `bodies`, with null for one that was refused, so an index means the
  // same body in both.
  for (size_t i = 0; i < entered.size(); ++i) {
    if (entered[i] && entered[i]->GetType() == b2_dynamicBody) Leave(*entered[i], *bodies[i]);
  }
}

void Dynamics::MoveKinematic(Body& body) {
  if (body.angularVelocity != 0) body.object->Turn(body.angularVelocity * Clock::Delta());
  // A goal wins over the velocity and serves for one step. Without one, a velocity of 3 and a
  // delta of 1/60 move the body by 0.05.
  if (!body.goal && body.velocity == Vec2(0)) return;
  const Vec3 position = body.object->Position();
  body.object->SetPosition(WithZ(body.goal.value_or(Vec2(position) + body.velocity * Clock::Delta()), position.z));
  body.goal.reset();
}

b2Body* Dynamics::Enter(b2World& world, const Body& body) {
  const Vec2 position = body.object->Position();
  // A goal becomes the speed that would cover the way in one step: 0.5 units at a delta of 1/60 is
  // 30 units a second. Gravity and drag are switched off below so as not to bend that course.
  const Vec2 velocity = body.goal ? (*body.goal - position) / Clock::Delta() : body.velocity;
  if (!IsFinite(position) || !IsFinite(velocity)) return nullptr;
  b2BodyDef definition;
  // The angle stays 0, because the shapes are already turned. Kinematic bodies keep the default
  // static type, having been moved already.
  definition.position = ToBox2d(position);
  if (body.kind == Body::Kind::Dynamic) {
    definition.type = b2_dynamicBody;
    definition.linearVelocity = ToBox2d(velocity);
    definition.angularVelocity = glm::radians(body.angularVelocity);
    definition.gravityScale = body.goal ? 0 : body.gravityScale;
    definition.linearDamping = body.goal ? 0 : std::max(body.drag, 0.0f);
    definition.fixedRotation = body.fixedRotation;
    // Makes fast bodies stop at other moving ones too, not just at static ones.
    definition.bullet = true;
  }
  b2Body* made = world.CreateBody(&definition);
  float radius = 0;
  for (size_t i = 0; i < Physics::Colliders().size(); ++i) {
    const Collider& collider = *Physics::Colliders()[i];
    if (!collider.isTrigger && collider.AttachedBody() == &body) radius = std::max(radius, AddFixtures(*made, body, i));
  }
  // As a static body it still blocks others, but `Step` does not write it back, so it keeps its
  // velocity and goal.
  if (radius > 0 && radius < kSmallestRadius) made->SetType(b2_staticBody);
  // Every dynamic body weighs 1, whatever its size, with the inertia of a disc: a radius of 0.5
  // gives 0.125.
  const b2MassData disc{1, b2Vec2(0, 0), radius * radius / 2};
  made->SetMassData(&disc);
  return made;
}

void Dynamics::Leave(const b2Body& moved, Body& body) {
  body.object->SetPosition(WithZ(FromBox2d(moved.GetPosition()), body.object->Position().z));
  // The world's angle began at 0, so what it holds now is this step's turn, to be added.
  body.object->SetAngle(body.object->Angle() + glm::degrees(moved.GetAngle()));
  body.angularVelocity = glm::degrees(moved.GetAngularVelocity());
  // The speed made up to reach a goal is not kept; the body's own velocity stays as it was.
  if (!std::exchange(body.goal, std::nullopt)) body.velocity = FromBox2d(moved.GetLinearVelocity());
}
