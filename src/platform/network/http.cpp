/*
 * Makes one blocking GET with libcurl, and judges and encodes the text of addresses. Get sets up a
 * handle whose two callbacks share one Transfer: Receive collects the body up to the limit, and
 * IsAbandoned watches the caller's flag. Either callback can stop the transfer, and Get turns
 * that, a bad status or a curl error into an exception. The handle and the Transfer live just for
 * the call.
 */
#include "platform/network/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace Http {
namespace {

constexpr const char* kProtocols = "http,https";
// An https address is not led on to plain http, where the answer could be changed on the way.
constexpr const char* kSecureProtocols = "https";
constexpr long kMostRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kFirstUnsuccessfulStatus = 300;

struct Transfer {
  std::string body;
  std::size_t limit;
  const std::atomic<bool>* abandon;
};

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // The body never exceeds the limit, so this subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, a block of 3 is refused: returning 0 makes curl stop with CURLE_WRITE_ERROR.
  if (count > transfer.limit - transfer.body.size()) return 0;
  transfer.body.append(bytes, count);
  return count;
}

int IsAbandoned(void* context, curl_off_t /*toGet*/, curl_off_t /*got*/, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
  return *static_cast<Transfer*>(context)->abandon ? 1 : 0;
}

}  // namespace

std::string Get(const std::string& address, Limits limits, const std::atomic<bool>& abandon) {
  if (!IsAddress(address)) throw std::runtime_error("not an http or https address");
  // A static local is initialised once even when several threads arrive together, and its result
  // is kept for later calls.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !handle) throw std::runtime_error("the network library did not start");

  Transfer transfer{"", limits.bytes, &abandon};
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https://") ? kSecureProtocols : kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{limits.seconds});
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default, and IsAbandoned runs only when they are on.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (result == CURLE_WRITE_ERROR) throw std::runtime_error("the answer is too large");
  // FAILONERROR makes curl fail from status 400 on; checking the status before the general result
  // puts its number in the message. A 3xx that was not followed also ends here.
  if (status >= kFirstUnsuccessfulStatus) throw std::runtime_error("HTTP status " + std::to_string(status));
  if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  return std::move(transfer.body);
}

bool IsAddress(std::string_view text) {
  // A zero byte would end the address early once it is passed on as a C string.
  return (text.starts_with("http://") || text.starts_with("https://")) && text.find('\0') == std::string_view::npos;
}

// The host comes from curl's parser, not from a comparison of prefixes, so localhost.example is a
// different host from localhost. Text that does not parse gives false.
bool IsSecureAddress(std::string_view text) {
  if (!IsAddress(text)) return false;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  const std::string address(text);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  const auto part = [&](CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(url.get(), which, &value, 0) != CURLUE_OK) return std::string();
    const std::unique_ptr<char, void (*)(void*)> owned(value, curl_free);
    return std::string(value);
  };
  if (part(CURLUPART_SCHEME) == "https") return true;
  const std::string host = part(CURLUPART_HOST);
  in_addr ipv4{};
  const bool isLoopbackIpv4 = inet_pton(AF_INET, host.c_str(), &ipv4) == 1 && (ntohl(ipv4.s_addr) >> 24) == 127;
  return host == "localhost" || host == "[::1]" || isLoopbackIpv4;
}

std::string PercentEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text with strlen, and a string_view need
  // not end in a zero byte.
  if (text.empty()) return "";
  const std::unique_ptr<char, void (*)(void*)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace Http
