// MobileController: reads a touch screen. One finger presses, two pinch.
#pragma once

#include "scene/input/controller.h"

struct Touch;

class MobileController : public Controller {
 public:
  void OnFrame() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void PanMove() override;
  void ForceRelease() override { Release(fingerPosition); }

 private:
  /// False when the fingers lie on the inventory bar.
  bool Pinch(const Touch& first, const Touch& second);
  void ReadFinger(const Touch& touch);

  bool isZooming = false;
  /// A finger of the pinch has lifted; nothing more is read until all have.
  bool zoomStoped = false;
  float distance = 0;
  Vec3 fingerPosition{0};
};
