// Unpack: lets one template bring several slots, which must each be a child of the bar itself.
#pragma once

#include "engine/core/component.h"

/// Hands its children to its parent and goes away.
class Unpack : public Component {
 public:
  void OnCreate() override;
};
