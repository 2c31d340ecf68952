// An advertising network. The game has two, one for each region, and both are served locally.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad.h"
#include "platform/network/network.h"

class AdNetwork : public Service {
 public:
  AdNetwork(const Settings& settings, const Network& network, std::string name)
      : Service(settings), network(network), name(std::move(name)) {}

  const std::string& Name() const { return name; }

  Request<> Start() const { return Do("ads.start"); }
  /// Fails without a unit id or a connection.
  Request<std::shared_ptr<Ad>> Load(const AdRequest& request) const;

 private:
  const Network& network;
  std::string name;
};
