#include "platform/ads/ad_network.h"

Request<std::shared_ptr<Ad>> AdNetwork::Load(const AdRequest& request) const {
  return Answer<std::shared_ptr<Ad>>("ads.load", [this, request] {
    if (request.unitId.empty()) throw std::runtime_error("the unit has no id");
    // The cards are drawn here and need no network; only the settings can take it away, to try the game without one.
    if (settings.reachability == Reachability::None) throw std::runtime_error("there is no network");
    return std::make_shared<Ad>(settings, request, name);
  });
}
