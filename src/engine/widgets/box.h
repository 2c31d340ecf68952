// Box: the rectangle of a widget, tied by anchors to the nearest box above it.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/render/live_list.h"

class ReadContext;
class Value;

/// A part of a rectangle, in shares of it from its lower left corner. Content writes a name such as "top-right",
/// "stretch" or "stretch-top", a point `[x, y]`, or `[left, bottom, right, top]`.
struct Anchor {
  static Anchor At(Vec2 point) { return {point, point}; }
  static Anchor Stretch() { return {Vec2(0), Vec2(1)}; }
  void ReadFrom(const Value& value, ReadContext& context);
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool operator==(const Anchor&) const = default;

  Vec2 min{0.5f}, max{0.5f};
};

/// The object stands at the box's pivot. The `position` that content gives it counts from the anchor.
class Box : public Component {
 public:
  static void Describe(ClassInfo<Box>& info);
  /// The object's box. One that has none gets a box that covers the parent's.
  static Box& Of(SceneObject& object);

  void OnCreate() override { FollowAnchor(); }
  void OnEnable() override;
  void OnDisable() override { entry.Leave(); }

  /// In the object's own space.
  Rect LocalRect() const;
  /// The rectangle that the anchors refer to, in the parent's space.
  Rect ParentRect() const;
  /// The upright rectangle round it in the world.
  Rect WorldRect() const;
  /// The same in another object's space.
  Rect RectIn(const SceneObject& other) const;
  bool Contains(Vec3 worldPoint) const;

  Vec2 Size() const;
  void SetSize(Vec2 newSize);
  /// The size beyond what the anchors span; for a box that is not stretched, its size.
  Vec2 ExtraSize() const { return size; }
  void SetExtraSize(Vec2 extra);
  /// The pivot's distance from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// Places the lower left and the upper right corner at these distances from those of the anchors.
  void SetOffsets(Vec2 lower, Vec2 upper);

  // Both keep the anchored position and the extra size.
  Anchor Anchors() const { return anchor; }
  void SetAnchors(Anchor anchors);
  Vec2 Pivot() const { return pivot.Centre(); }
  void SetPivot(Vec2 share);

  /// Moves the object by as much as its anchor has moved. The engine's; the setters do it themselves.
  void FollowAnchor();

 private:
  Vec2 AnchorPoint() const;
  bool HasNewParent() const { return placedUnder && !(*placedUnder == object->Parent()); }
  void Reshape();

  Vec2 size{0};
  Anchor anchor, pivot;
  /// Where in the parent the anchor was when the object last followed it.
  Vec2 placedAt{0};
  std::optional<Ref<SceneObject>> placedUnder;
  LiveEntry<Box> entry;
};
