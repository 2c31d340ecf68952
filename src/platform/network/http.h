// Blocking HTTP, for worker threads. Game code asks Network instead.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace Http {

struct Limits {
  std::size_t bytes = 4 << 20;
  int seconds = 15;
};

/// The body of a successful GET. Only http and https are spoken, also after redirects. Throws on any failure, on
/// passing a limit, and soon after `abandon` becomes true.
std::string Get(const std::string& address, Limits limits, const std::atomic<bool>& abandon);

bool IsAddress(std::string_view text);

/// Whether what comes from the address cannot have been changed on its way: https, or http to this machine.
bool IsSecureAddress(std::string_view text);

/// `text` made fit to be one path segment or query value.
std::string PercentEncode(std::string_view text);

}  // namespace Http
