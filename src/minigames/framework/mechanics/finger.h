// What a finger does to a piece: drags it, perhaps inside a box, or turns it round a pivot.
// All of them are given screen positions, as a controller gets them.
#pragma once

#include "engine/core/component.h"

/// Limits in world units from an anchor, on a wide screen. On a 4:3 screen they shrink with the zone.
struct DragBox {
  static constexpr DragBox Within(float halfWidth, float halfHeight) {
    return {-halfWidth, halfWidth, -halfHeight, halfHeight};
  }

  /// The nearest point inside, with its z kept.
  Vec3 Limit(Vec3 point, Vec3 anchor) const;

  float left = -6, right = 6, bottom = -5, top = 5;
  /// Off for a box whose numbers hold as they stand on any screen.
  bool shrinks = true;
};

/// The piece keeps the offset that it had to the finger at the press.
class FingerDrag {
 public:
  void Begin(Ref<SceneObject> dragged, Vec3 screenPosition);
  /// The finger's way in the world since the press.
  Vec3 Travel(Vec3 screenPosition) const;
  /// Where the piece would be with no limits.
  Vec3 Target(Vec3 screenPosition) const { return origin + Travel(screenPosition); }
  void Follow(Vec3 screenPosition) const;
  void Follow(Vec3 screenPosition, const DragBox& box, Vec3 anchor) const;
  /// The piece's world position at the press.
  Vec3 Origin() const { return origin; }

 private:
  Ref<SceneObject> piece;
  Vec3 origin{0};
  Vec3 pressedAt{0};
};

/// The piece keeps the angle that it had to the finger at the press.
class FingerTurn {
 public:
  /// Without a `pivot` it turns round its own position.
  void Begin(Ref<SceneObject> turned, Vec3 screenPosition, Ref<SceneObject> pivot = {});
  /// The finger's direction from the pivot, in -180..180 from the x axis.
  float FingerAngle(Vec3 screenPosition) const;
  /// The world angle that the piece would have, in 0..360.
  float Target(Vec3 screenPosition) const;
  /// How far the finger went round since the last call or the press, in -180..180. Turns nothing.
  float Advance(Vec3 screenPosition);
  /// Turns the piece, and tells by how much, as `Advance` does.
  float Follow(Vec3 screenPosition);
  /// The piece's world angle at the press.
  float Origin() const { return origin; }

 private:
  Ref<SceneObject> piece;
  Ref<SceneObject> centre;
  float origin = 0;
  float pressedAngle = 0;
  float lastAngle = 0;
};
