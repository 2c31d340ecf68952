/*
 * Searches the zone tree depth first and builds the way to an id as the recursion unwinds, adding
 * each outer spot at the front.
 */
#include "level/zones/zoom_zone_linking.h"

#include "scene/interactables/zoom_zone_click_object.h"

std::vector<Ref<ZoomZoneClickObject>> ZoomZoneLinking::PathTo(const std::string& zoomZoneId,
                                                              const std::vector<ZoomZoneLinking>& roots) {
  for (const ZoomZoneLinking& node : roots) {
    // An empty spot is skipped with everything beneath it.
    if (!node.zzco) continue;
    if (node.zzco->zoomZoneId == zoomZoneId) return {node.zzco};
    if (auto path = PathTo(zoomZoneId, node.zoomZones); !path.empty()) {
      path.insert(path.begin(), node.zzco);
      return path;
    }
  }
  return {};
}
