// MouseHoverController: changes the mouse cursor while it is over this object's collider.
#pragma once

#include "engine/core/component.h"

class MouseHoverController : public Component {
 public:
  void OnFrame() override;
  void OnDisable() override { SetHovered(false); }

 private:
  void SetHovered(bool now);

  bool hovered = false;
};
