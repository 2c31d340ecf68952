// The network as the game sees it: what kind of connection there is, whether it works, and web requests.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/service.h"

class Network : public Service {
 public:
  explicit Network(const Settings& settings) : Service(settings) {}

  /// As the settings force it, or else as the machine's network interfaces tell.
  Reachability GetReachability() const;
  bool IsReachable() const { return GetReachability() != Reachability::None; }
  /// What the interfaces that are up and have an address amount to, by their names.
  static Reachability ReachabilityOf(const std::vector<std::string>& interfaces);

  /// Succeeds when the probe address answers. With no address set it contacts nothing, and succeeds unless there is no
  /// connection at all.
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
  // Asking the machine takes a system call, and the answer is wanted many times a second.
  mutable Reachability detected = Reachability::None;
  mutable std::chrono::steady_clock::time_point detectedAt;
};
