// ZoomZoneLinking: a node of the level's zone tree, which says through which spots each zone is reached.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class ZoomZoneClickObject;

struct ZoomZoneLinking {
  /// The spots from one of the roots down to the first with that id; empty when there is none.
  static std::vector<Ref<ZoomZoneClickObject>> PathTo(const std::string& zoomZoneId,
                                                      const std::vector<ZoomZoneLinking>& roots);

  Ref<ZoomZoneClickObject> zzco;
  /// The spots inside the zone that this one opens.
  std::vector<ZoomZoneLinking> zoomZones;
};
