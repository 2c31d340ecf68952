// Markers for sprites that keep their own material where a zoom zone or an inventory drag would impose one.
#pragma once

#include "engine/assets/actions.h"
#include "engine/core/component.h"

/// The sprite takes no part in its zone's fades; the events let it fade in a way of its own.
class SkipAddingZoomZoneMaterial : public Component {
 public:
  static void Describe(ClassInfo<SkipAddingZoomZoneMaterial>& info);

  /// When the zone around it starts to open or to close.
  Actions onOpen, onClose;
};

class SkipAddingDragMaterial : public Component {};
