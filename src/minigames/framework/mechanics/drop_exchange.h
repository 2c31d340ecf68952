// DropExchange: pieces on numbered places, one of which the finger drags inside the zone's box. Let go over another
// piece, the two trade places and place numbers at once; let go over none, it goes back to where it was picked up.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/finger.h"

class DropExchangeBase {
 public:
  void Begin(Ref<SceneObject> piece, Vec3 screenPosition) { drag.Begin(piece, screenPosition); }
  /// Within 6 by 5 of the anchor, less on a 4:3 screen.
  void Follow(Vec3 screenPosition, Vec3 anchor) const { drag.Follow(screenPosition, DragBox::Within(6, 5), anchor); }
  /// The dragged piece's world position at the press.
  Vec3 Start() const { return drag.Origin(); }

 protected:
  /// The object of the first collider on `layers` within `radius` of the piece that is not the piece's own.
  static Ref<SceneObject> FirstOtherNear(const SceneObject& piece, float radius, LayerMask layers);

 private:
  FingerDrag drag;
};

/// `Piece` is a component with an int `currentID`, the number of its place.
template <class Piece>
class DropExchange : public DropExchangeBase {
 public:
  /// The piece that `dropped` traded places with; empty when it went back to `start`. Only the first collider near it
  /// is looked at: when that is no piece, nothing is traded.
  Ref<Piece> Drop(Ref<Piece> dropped, Vec3 start, float radius, LayerMask layers) const {
    const Ref<SceneObject> near = FirstOtherNear(*dropped->object, radius, layers);
    const Ref<Piece> other = near ? near->Get<Piece>() : nullptr;
    if (!other) {
      dropped->object->SetPosition(start);
      return nullptr;
    }
    dropped->object->SetPosition(other->object->Position());
    std::swap(dropped->currentID, other->currentID);
    other->object->SetPosition(start);
    return other;
  }
};
