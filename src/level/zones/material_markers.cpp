/*
 * Registers both marker components and, for the zoom zone marker, its two events, so that they can
 * be set by name.
 */
#include "level/zones/material_markers.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(SkipAddingZoomZoneMaterial, Component);
REGISTER_CLASS(SkipAddingDragMaterial, Component);

void SkipAddingZoomZoneMaterial::Describe(ClassInfo<SkipAddingZoomZoneMaterial>& info) {
  info.Field("onOpen", &SkipAddingZoomZoneMaterial::onOpen).Field("onClose", &SkipAddingZoomZoneMaterial::onClose);
}
