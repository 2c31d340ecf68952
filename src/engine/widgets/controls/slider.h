// Slider and ScrollBar: a handle that is dragged along a track to choose a value.
#pragma once

#include "engine/widgets/controls/control.h"

class Image;

/// The handle's track is the box above it. The least value is at the left, or at the bottom.
class Slider : public Control, public DragListener {
 public:
  static void Describe(ClassInfo<Slider>& info);

  void Validate() override;
  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool TakeArrow(Vec2 direction) override;

  float Value() const { return value; }
  /// Clamps it, and raises `onValueChanged` if that is a change.
  void SetValue(float newValue);
  /// The same without telling anyone.
  void ShowValue(float newValue);

  Event<float> onValueChanged;
  float minValue = 0, maxValue = 1;
  bool vertical = false;
  Ref<Box> handle;
  /// Its `fillAmount` follows the value.
  Ref<Image> fill;

 protected:
  /// The share of the track that the handle covers.
  float span = 0;

 private:
  float Share() const { return InverseLerp(minValue, maxValue, value); }
  float TrackShareAt(Vec3 worldPoint) const;

  float value = 0;
  /// Where the handle is held, from its lower end, as a share of the track.
  float grip = 0;
};

/// Its value runs from 0 to 1, and its handle is as long as the share of the content that is in view. It needs no
/// handle if it only serves code.
class ScrollBar : public Slider {
 public:
  ScrollBar() { navigable = false; }
  void SetShareInView(float share);
};
