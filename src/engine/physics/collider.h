// Colliders: the shapes by which objects are hit and meet. They follow the whole world transform.
#pragma once

#include <memory>

#include "engine/core/component.h"

class Body;
class WorldShape;

class Collider : public Component {
 public:
  static void Describe(ClassInfo<Collider>& info);

  Collider();
  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;

  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider& other) const;
  Rect WorldBounds() const;
  /// A world point that lies inside it, near its middle.
  Vec2 InnerPoint() const;
  /// The body that moves it: on its object or the nearest parent.
  Ref<Body> AttachedBody() const;
  /// For the engine.
  const WorldShape& Shape() const;
  uint64_t CreationOrder() const { return serial; }

  Vec2 offset{0};
  /// Reports its overlaps with any other collider, and stops no body.
  bool isTrigger = false;

 protected:
  /// The numbers that its own shape depends on, to notice a change.
  virtual Vec2 Measures() const = 0;
  virtual void AddPieces(WorldShape& shape) const = 0;

 private:
  uint64_t serial;
  mutable std::unique_ptr<WorldShape> cached;
};

class BoxCollider : public Collider {
 public:
  static void Describe(ClassInfo<BoxCollider>& info);

  Vec2 size{1};

 private:
  Vec2 Measures() const override { return size; }
  void AddPieces(WorldShape& shape) const override;
};

/// Stays round under an uneven scale, by the larger factor.
class CircleCollider : public Collider {
 public:
  static void Describe(ClassInfo<CircleCollider>& info);

  float radius = 0.5f;

 private:
  Vec2 Measures() const override { return Vec2(radius); }
  void AddPieces(WorldShape& shape) const override;
};

/// Any outline that does not cross itself, concave too.
class PolygonCollider : public Collider {
 public:
  static void Describe(ClassInfo<PolygonCollider>& info);
  void Validate() override;

  const std::vector<Vec2>& Points() const { return points; }

 private:
  Vec2 Measures() const override { return {}; }
  void AddPieces(WorldShape& shape) const override;

  std::vector<Vec2> points;
  std::vector<std::vector<Vec2>> convexPieces;
};
