// An advertising network. The game has two, one for each region, and both are served locally.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad.h"
#include "platform/service.h"

class AdNetwork : public Service {
 public:
  AdNetwork(const Settings& settings, std::string name) : Service(settings), name(std::move(name)) {}

  const std::string& Name() const { return name; }

  Request<> Start() const { return Do("ads.start"); }
  /// Fails without a unit id, or where the settings take the network away.
  Request<std::shared_ptr<Ad>> Load(const AdRequest& request) const;

 private:
  std::string name;
};
