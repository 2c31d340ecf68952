// DrawStack: loose pieces that overlap, with the one touched last on top.
#pragma once

#include "engine/core/component.h"

/// A piece enters when it is first raised, or with all the others at `Reset`; until then it keeps the order and depth
/// that content gave it.
class DrawStack {
 public:
  /// The lowest piece is drawn at `lowestOrder`, and each further one `orderStep` higher. `Settle` lays the lowest
  /// `depthFrom` steps of 0.01 in front of the content's plane.
  explicit DrawStack(int lowestOrder = 1, int orderStep = 1, int depthFrom = 2)
      : lowest(lowestOrder), step(orderStep), depthFrom(depthFrom) {}

  /// Puts it on top, and gives every piece's renderer its order.
  void Raise(Ref<SceneObject> piece);
  /// Takes it out, and leaves its order and depth to the caller.
  void Remove(Ref<SceneObject> piece) { std::erase(pieces, piece); }
  void Clear() { pieces.clear(); }
  /// Starts from the pieces in the order that content lists them, lowest first, so that the first raise orders them
  /// all. It sets no order yet.
  void Reset(std::vector<Ref<SceneObject>> lowestFirst) { pieces = std::move(lowestFirst); }
  /// Gives every piece its order and a local z from -0.01 × `depthFrom` down in steps of 0.01, so that a press hits
  /// the one on top.
  void Settle() const;
  /// Lowest first.
  const std::vector<Ref<SceneObject>>& Pieces() const { return pieces; }

 private:
  void SetOrders() const;

  int lowest;
  int step;
  int depthFrom;
  std::vector<Ref<SceneObject>> pieces;
};
