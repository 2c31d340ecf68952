// Renderer: the base of every component that shows something.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/live_list.h"
#include "engine/render/material.h"

class Camera;
class DrawList;
class ReadContext;
class Value;

/// Whole groups of renderers in front of others. `content/sorting_layers.json` ranks them by name; "Default" is 0.
struct SortingLayer {
  /// Throws a `ContentError` for an unknown name.
  static SortingLayer Named(std::string_view name);
  void ReadFrom(const Value& value, ReadContext& context);
  bool operator==(const SortingLayer&) const = default;

  int rank = 0;
};

/// Where a renderer shows, as to the sprite masks whose range holds its order.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Renderers are drawn by sorting layer, then by order, then from far to near, then as they were made.
/// A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Renderer : public Component {
 public:
  static void Describe(ClassInfo<Renderer>& info);
  static const LiveEntry<Renderer>::List& Live() { return LiveEntry<Renderer>::All(); }
  /// What a camera draws, back to front: what it sees of its layers, from its own depth on.
  static std::vector<Renderer*> InDrawOrder(const Camera& camera);

  void OnEnable() override { entry.Join(this); }
  void OnDisable() override { entry.Leave(); }

  /// Says what to draw, in the object's own space. It runs once or more for each camera, or never, so it must not
  /// change anything that the game can notice.
  virtual void Draw(DrawList& list) = 0;
  /// What it covers in the object's own space.
  virtual Rect LocalBounds() const { return {}; }
  /// The upright rectangle round that in the world.
  Rect Bounds() const;

  void SetAlpha(float alpha) { color.a = alpha; }
  void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayer::Named(name); }
  /// The material, this renderer's own look and its colour, all together.
  Look FullLook() const;

  SortingLayer sortingLayer;
  int order = 0;
  /// Multiplies all that it draws.
  Color color;
  /// Shared with others: a change to it shows on all of them.
  Ref<Material> material;
  /// For this renderer alone, on top of `material`: `sprite->look.SetFloat("outlineValue", 1)`.
  Look look;
  MaskInteraction maskInteraction = MaskInteraction::None;

 private:
  LiveEntry<Renderer> entry;
};
