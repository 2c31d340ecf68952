/*
 * Tells what kind of connection there is and runs the web requests. Each request passes through
 * Transfer, which refuses at once when there is no connection and otherwise hands the work to a
 * worker. The work reads the shared abandoned flag, so one call to Abandon reaches the transfers
 * that are running. The Network has to outlive that work, which holds it by pointer.
 */
#include "platform/network/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include "platform/network/http.h"
#include "platform/network/picture_file.h"

namespace {

constexpr std::chrono::seconds kDetectionLasts{1};
/// The names that Linux gives to mobile broadband.
constexpr std::string_view kCarrierPrefixes[] = {"wwan", "wwp", "rmnet"};

/// Those that are up and running, with an address, other than loopback.
std::vector<std::string> ConnectedInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(list, freeifaddrs);
  std::vector<std::string> names;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An entry can have no address at all, so the pointer is tested before its family is read.
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    if (hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      names.emplace_back(entry->ifa_name);
    }
  }
  return names;
}

}  // namespace

// Mobile broadband counts only when it is all there is: wwan0 alone is Carrier, wwan0 with eth0 is
// LocalNetwork. The empty list is handled first, because all_of is true for it.
Reachability Network::ReachabilityOf(const std::vector<std::string>& interfaces) {
  const auto isCarrier = [](const std::string& name) {
    return std::ranges::any_of(kCarrierPrefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
  };
  if (interfaces.empty()) return Reachability::None;
  return std::ranges::all_of(interfaces, isCarrier) ? Reachability::Carrier : Reachability::LocalNetwork;
}

Reachability Network::GetReachability() const {
  if (settings.reachability) return *settings.reachability;
  const auto now = std::chrono::steady_clock::now();
  // A default time point means that nothing was detected yet. An answer from 10.0 s still serves a
  // call at 10.4 s, while a call at 11.0 s asks the machine again.
  if (detectedAt == std::chrono::steady_clock::time_point() || now - detectedAt >= kDetectionLasts) {
    detected = ReachabilityOf(ConnectedInterfaces());
    detectedAt = now;
  }
  return detected;
}

template <class T>
Request<T> Network::Transfer(std::string_view call, std::function<T()> work) const {
  return IsReachable() ? AnswerFromWorker<T>(call, std::move(work)) : Refuse<T>(call, "there is no network");
}

Request<> Network::Probe() const {
  return Transfer<Done>("probe", [this, address = settings.probeAddress] {
    if (!address.empty()) Http::Get(address, {}, abandoned);
    return Done{};
  });
}

Request<std::string> Network::Get(const std::string& address) const {
  return Transfer<std::string>("http.get", [this, address] { return Http::Get(address, {}, abandoned); });
}

Request<std::string> Network::GetPicture(const std::string& address) const {
  return Transfer<std::string>("http.picture",
                               [this, address] { return PictureFile::ToPng(Http::Get(address, {}, abandoned)); });
}
