// Body: makes the solid colliders of its object, and of those below, collide. A wall is a kinematic body.
#pragma once

#include <optional>

#include "engine/core/component.h"

class Body : public Component {
 public:
  /// A kinematic body goes only where it is put. A dynamic one falls, rolls and is stopped by solid colliders.
  enum class Kind { Kinematic, Dynamic };

  Body();
  ~Body() override;
  static void Describe(ClassInfo<Body>& info);
  /// Most scenes have no body at all, and then no collider need look for one.
  static bool AnyExist();
  void OnEnable() override;
  void OnDisable() override;

  /// Goes there in the next physics step; a dynamic body only as far as walls let it.
  void MoveTo(Vec2 worldPoint) { goal = worldPoint; }

  Kind kind = Kind::Kinematic;
  /// Units a second, and degrees a second.
  Vec2 velocity{0};
  float angularVelocity = 0;
  float gravityScale = 1;
  float drag = 0;
  float friction = 0.4f;
  float bounciness = 0;
  bool fixedRotation = false;

 private:
  friend class Dynamics;

  std::optional<Vec2> goal;
};
