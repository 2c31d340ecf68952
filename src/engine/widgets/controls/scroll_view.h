// ScrollView: moves a large box behind a window, by drag, wheel, scroll bar or code. A Mask does the clipping.
#pragma once

#include "engine/assets/actions.h"
#include "engine/widgets/controls/pointer_event.h"
#include "engine/widgets/widget.h"

class ScrollBar;

/// The window is the box above `content`. Content that is smaller stays at its top left.
class ScrollView : public Widget, public DragListener {
 public:
  static void Describe(ClassInfo<ScrollView>& info);

  void Validate() override;
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { grab.reset(); }
  void OnWheel(float notches) override;

  /// From 0 to 1: x is 0 at the left end, and y is 1 at the top.
  Vec2 Position() const;
  void SetHorizontalPosition(float share) { SetPosition(0, share); }
  void SetVerticalPosition(float share) { SetPosition(1, share); }
  /// Ends the glide after a drag.
  void StopMovement() { velocity = Vec2(0); }

  Ref<Box> content;
  /// The ways in which the player can move it.
  bool horizontal = false, vertical = true;
  Ref<ScrollBar> horizontalBar, verticalBar;
  /// Canvas units for a notch of the wheel.
  float wheelStep = 120;
  /// Raised late in a step in which the content has moved.
  Actions onValueChanged;
  /// Canvas units a second.
  Vec2 velocity{0};

 private:
  /// Where the content's object stands when its least and its greatest edge meet the window's.
  struct Travel {
    Vec2 atLeast, atGreatest, shareInView;
  };

  Travel Measure() const;
  Vec2 Place() const { return content->object->LocalPosition(); }
  Vec2 InWindow(Vec3 worldPoint) const { return content->object->Parent()->ToLocal(worldPoint); }
  void SetPosition(int axis, float share);
  /// Along the ways that are open, and no further than the ends.
  void MoveTo(Vec2 place);
  void Glide();
  void ShowOnBars() const;

  /// While dragged: the content's place, seen from the pointer.
  std::optional<Vec2> grab;
  std::optional<Vec2> lastPlace;
  Vec2 lastContentSize{0}, lastWindowSize{0};
};
