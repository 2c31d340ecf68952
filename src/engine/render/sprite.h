// Sprite: a picture standing in the world. SpriteMask: a picture through which other renderers show, or do not.
#pragma once

#include <limits>
#include <optional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

class Sprite : public Renderer {
 public:
  static void Describe(ClassInfo<Sprite>& info);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  /// With none it draws nothing, or a plain rectangle of its colour if it has a `size`.
  Picture image;
  /// Mirrors it about the pivot.
  bool flipX = false;
  bool flipY = false;
  /// The point of the picture that lies on the object: (0, 0) is its bottom left, (1, 1) its top right.
  Vec2 pivot{0.5f, 0.5f};
  /// In units. Without it, 100 pixels of the picture make a unit.
  std::optional<Vec2> size;

 private:
  /// With a negative extent where it is mirrored.
  Rect Placement() const;
};

/// It is not seen itself. Where its picture is opaque, renderers that are `VisibleInside` show and those that are
/// `VisibleOutside` do not.
class SpriteMask : public Component {
 public:
  static void Describe(ClassInfo<SpriteMask>& info);
  static const LiveEntry<SpriteMask>::List& Live() { return LiveEntry<SpriteMask>::All(); }

  void OnEnable() override { entry.Join(this); }
  void OnStart() override { started.Raise(this); }
  void OnDisable() override { entry.Leave(); }

  bool Affects(const Renderer& renderer) const;
  void DrawShape(DrawList& list) const;

  // As a sprite's.
  Picture image;
  Vec2 pivot{0.5f, 0.5f};
  std::optional<Vec2> size;
  /// It affects the orders above `backOrder`, up to and including `frontOrder`, on every sorting layer.
  int backOrder = std::numeric_limits<int>::min();
  int frontOrder = std::numeric_limits<int>::max();
  /// With `overrideBrenn` it also affects what is on or below that object, whatever its order.
  bool overrideBrenn = false;
  Ref<SceneObject> maskedTransformBrenn;

  static inline Static<Event<Ref<SpriteMask>>> started;

 private:
  LiveEntry<SpriteMask> entry;
};
