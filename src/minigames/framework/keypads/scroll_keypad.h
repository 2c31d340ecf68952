// ScrollKeypad: a code lock of scroll wheels, which opens when each shows its symbol.
#pragma once

#include "minigames/framework/keypads/scroll_style.h"
#include "minigames/framework/mechanics/held.h"

class MinigameObject;
class ScrollWheel;

/// Content uses the named locks of scroll_locks.cpp.
class ScrollKeypad : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ScrollKeypad>& info);
  explicit ScrollKeypad(const ScrollStyle& keypadStyle) : style(keypadStyle) {}
  void OnCreate() override;

  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();

 protected:
  virtual void Finish();
  /// The finger came down on that wheel, or left it.
  virtual void ShowPressed(const ScrollWheel& /*wheel*/, bool /*pressed*/) {}

  std::vector<Ref<ScrollWheel>> numbers;

 private:
  const ScrollStyle style;
  Held<ScrollWheel> keypadNumber;
  /// The one that was current at the last release: the wheel may come to rest after the close-up has begun to close.
  Ref<MinigameObject> minigame;
  bool finished = false;
};
