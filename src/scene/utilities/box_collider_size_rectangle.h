// BoxColliderSizeRectangle: fits its object's collider to its widget box, so that the widget shields the level.
#pragma once

#include "engine/core/component.h"

class BoxColliderSizeRectangle : public Component {
 public:
  static void Describe(ClassInfo<BoxColliderSizeRectangle>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override { RefreshPosition(); }

  void RefreshPosition();

  static inline Instance<BoxColliderSizeRectangle> instance;
};
