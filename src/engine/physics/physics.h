// Queries about colliders. They see every move and switch at once; lists go by z, then by creation order.
#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

/// What a query found, if anything.
struct RayHit {
  explicit operator bool() const { return static_cast<bool>(collider); }
  Ref<SceneObject> Object() const { return collider ? collider->object : nullptr; }
  /// A component of the object that was hit; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    return collider ? collider->Get<T>() : nullptr;
  }

  Ref<Collider> collider;
  Vec2 point{0};
  /// From the start of a cast.
  float distance = 0;
};

class Physics {
 public:
  /// The collider with the lowest z at that point, triggers included.
  static RayHit HitAt(Vec2 worldPoint, LayerMask layers = LayerMask::Hittable());
  static std::vector<RayHit> AllAt(Vec2 worldPoint, LayerMask layers = LayerMask::Hittable());
  static std::vector<Ref<Collider>> AllInCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::Hittable());
  /// Every collider on the way, nearest first; one that holds the start is met at distance 0.
  static std::vector<RayHit> CastLine(Vec2 from, Vec2 to, LayerMask layers = LayerMask::Hittable());
  static std::vector<RayHit> CastRay(Vec2 from, Vec2 direction, float length = kFar,
                                     LayerMask layers = LayerMask::Hittable());
  /// The two neither report nor stop each other.
  static void Ignore(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
  static bool Ignores(Ref<Collider> a, Ref<Collider> b);
  /// The live colliders, in creation order.
  static const std::vector<Collider*>& Colliders();

  /// The engine's: moves the bodies, then reports the triggers.
  static void Step();

 private:
  friend class Collider;
  static constexpr float kFar = 1000;

  static void Enlist(Collider& collider);
  static void Delist(Collider& collider);
};
