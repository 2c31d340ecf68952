/*
 * Ties a component's shape settings to a `WorldShape` in world coordinates, which answers the
 * geometric questions. `Shape` builds it when first asked and again after a change, and the
 * subclasses supply the pieces through `AddPieces`. Enabling and disabling enters the collider in
 * the list of `Physics` and takes it out.
 */
#include "engine/physics/collider.h"

#include "engine/assets/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

namespace {

// Splitting compares corners with one another again and again, so its cost climbs steeply with
// their number.
constexpr size_t kMostCorners = 200;
Static<uint64_t> collidersMade;

}  // namespace

REGISTER_CLASS(Collider, Component);
REGISTER_CLASS(BoxCollider, Collider);
REGISTER_CLASS(CircleCollider, Collider);
REGISTER_CLASS(PolygonCollider, Collider);

void Collider::Describe(ClassInfo<Collider>& info) {
  info.Field("offset", &Collider::offset).Field("isTrigger", &Collider::isTrigger);
}

// Numbers start at 1 and stay with the collider when it is switched off and on, which keeps its
// place in ordered lists.
Collider::Collider() : serial(++*collidersMade) {}
Collider::~Collider() = default;

void Collider::OnEnable() { Physics::Enlist(*this); }

void Collider::OnDisable() { Physics::Delist(*this); }

bool Collider::Contains(Vec2 worldPoint) const { return Shape().Contains(worldPoint); }

bool Collider::Overlaps(const Collider& other) const { return Shape().Overlaps(other.Shape()); }

Rect Collider::WorldBounds() const { return Shape().bounds; }

Vec2 Collider::InnerPoint() const { return Shape().InnerPoint(); }

Ref<Body> Collider::AttachedBody() const { return Body::AnyExist() ? object->GetAbove<Body>() : Ref<Body>(); }

// The reference holds until a later call finds the matrix, offset or measures changed and replaces
// the shape.
const WorldShape& Collider::Shape() const {
  if (!cached || !cached->IsStill(object->WorldMatrix(), offset, Measures())) {
    cached = std::make_unique<WorldShape>(object->WorldMatrix(), offset, Measures());
    AddPieces(*cached);
  }
  return *cached;
}

void BoxCollider::Describe(ClassInfo<BoxCollider>& info) { info.Field("size", &BoxCollider::size); }

void BoxCollider::AddPieces(WorldShape& shape) const {
  const Vec2 half = size / 2.0f;
  // Counterclockwise from the lower left: a size of 2 by 1 gives (-1, -0.5), (1, -0.5), (1, 0.5),
  // (-1, 0.5).
  shape.AddPolygon(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void CircleCollider::Describe(ClassInfo<CircleCollider>& info) { info.Field("radius", &CircleCollider::radius); }

void CircleCollider::AddPieces(WorldShape& shape) const { shape.AddCircle(radius); }

void PolygonCollider::Describe(ClassInfo<PolygonCollider>& info) { info.Field("points", &PolygonCollider::points); }

void PolygonCollider::Validate() {
  if (points.size() <= kMostCorners) convexPieces = SplitIntoConvex(points);
  // The split gives nothing for fewer than three points, for a crossing and for points all on one
  // line.
  if (convexPieces.empty())
    throw ContentError(fmt::format("needs 3 to {} points round an area, with no crossing", kMostCorners));
}

void PolygonCollider::AddPieces(WorldShape& shape) const {
  for (const auto& piece : convexPieces) shape.AddPolygon(piece);
}
