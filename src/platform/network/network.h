// The network as the game sees it: what kind of connection there is, whether it works, and web requests.
#pragma once

#include <atomic>
#include <string>

#include "platform/service.h"

class Network : public Service {
 public:
  explicit Network(const Settings& settings) : Service(settings) {}

  Reachability GetReachability() const { return settings.reachability; }
  bool IsReachable() const { return settings.reachability != Reachability::None; }

  /// Succeeds when the probe address answers. With no address set it succeeds without contacting anything.
  Request<> Probe() const;
  /// The body at an http or https address.
  Request<std::string> Get(const std::string& address) const;
  /// The PNG or JPEG picture at an http or https address, as PNG bytes. Anything else, or a huge one, fails.
  Request<std::string> GetPicture(const std::string& address) const;

  /// Ends the transfers that are running, so that quitting does not wait for them.
  void Abandon() { abandoned = true; }
  const std::atomic<bool>& Abandoned() const { return abandoned; }

 private:
  template <class T>
  Request<T> Transfer(std::string_view call, std::function<T()> work) const;

  std::atomic<bool> abandoned = false;
};
