// The plainest scroll-wheel lock, for any level: silent, slower, and a tap steps a wheel backwards.
#pragma once

#include "minigames/framework/keypads/scroll_keypad.h"
#include "minigames/framework/keypads/scroll_wheel.h"

/// The hint does not hold it, and taps do not queue.
class ScrollKeypadNumberPreset final : public ScrollWheel {
 public:
  ScrollKeypadNumberPreset() : ScrollWheel({}) {}

  void Pressed(Vec3 position) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick) override;

 private:
  void Place(SceneObject& number, float steps) const override;
  void CheckFinish() override;
};

class ScrollKeypadPreset final : public ScrollKeypad {
 public:
  ScrollKeypadPreset() : ScrollKeypad({}) {}
  /// It does not listen to its wheels: they call `instance`.
  void OnCreate() override {}
  void OnEnable() override;

  /// The one that was enabled last.
  static inline Instance<ScrollKeypadPreset> instance;
};
