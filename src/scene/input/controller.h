// Controller: an input reader. It polls one kind of device and tells the `InputManager` what the player does.
#pragma once

#include <optional>

#include "engine/core/component.h"

class Controller : public Component {
 public:
  void OnDisable() override;
  void OnPause(bool /*paused*/) override { ForceRelease(); }

  /// The first call of a press only notes where the pointer is.
  virtual void PanMove() = 0;
  virtual void ForceRelease() = 0;

 protected:
  void Press(Vec3 position);
  /// Does nothing unless a press is running.
  void Release(Vec3 position);
  void PanTo(Vec3 position);
  static void ReadBackKey();

  bool pressed = false;
  std::optional<Vec3> lastPanPoint;
};
