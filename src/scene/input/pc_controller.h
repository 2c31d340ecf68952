// PcController: reads a mouse. The left button presses, the wheel zooms.
#pragma once

#include "scene/input/controller.h"

class PcController : public Controller {
 public:
  static void Describe(ClassInfo<PcController>& info);
  void OnFrame() override;
  void PanMove() override;
  void ForceRelease() override;

 private:
  void ReadWheel();
  void ReadButtons();

  float zoomSensitivity = 100;
  float previousZoomValue = 0;
};
