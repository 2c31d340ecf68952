// Widget: the base of the components that live in a Box on a Canvas.
#pragma once

#include "engine/core/component.h"
#include "engine/render/live_list.h"
#include "engine/widgets/box.h"

class Widget : public Component {
 public:
  /// Gives the object a box if content gave none, and a size to a box that has none.
  void Validate() override;

  /// The box of its object.
  Box& Frame() const;
  /// Multiplies all that is drawn on its object and below.
  virtual Color Tint() const { return {}; }
  /// The size that it has by itself, if any.
  virtual Vec2 NaturalSize() const { return Vec2(0); }

 private:
  mutable Ref<Box> frame;
};

/// A widget that sizes or places boxes. A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Arranger : public Widget {
 public:
  void OnEnable() override;
  void OnDisable() override { entry.Leave(); }

  /// Runs after any change to the widgets, so it should return early when its own part is as it was.
  virtual void Arrange() = 0;

 private:
  LiveEntry<Arranger> entry;
};
