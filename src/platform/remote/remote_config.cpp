/*
 * Loads named values from a JSON object and answers lookups from the active values first, then the
 * defaults. Fetch puts its result into `fetched`, which the lookups here do not read, so a fetch
 * alone changes no answer. Values are held as text and interpreted when they are asked for.
 */
#include "platform/remote/remote_config.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "platform/network/http.h"
#include "platform/network/network.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* kShippedFile = "platform/remote_config.json";
constexpr const char* kCheck = "remoteConfig.check";
constexpr const char* kFetch = "remoteConfig.fetch";
/// Start-up waits for the answer, so it comes by then however much the settings make it lag.
constexpr double kTimeOutSeconds = 15;

// Strings lose their quotes, other values keep their JSON text, and nulls are left out so that the
// default applies: {"a": "x", "b": true, "c": null} gives a = x and b = true.
RemoteConfig::Values Parse(const std::string& json) {
  const Value object = Value::Parse(json);
  RemoteConfig::Values values;
  for (const std::string& key : object.Keys()) {
    const Value& value = object.At(key);
    if (!value.IsNull()) values[key] = value.IsString() ? value.String() : value.ToJson();
  }
  return values;
}

}  // namespace

RemoteConfig::RemoteConfig(const Settings& settings, std::filesystem::path dataFolder, const Network& network)
    : Service(settings), dataFolder(std::move(dataFolder)), network(network) {}

Request<> RemoteConfig::CheckServices() const {
  // A lag of 20 seconds fails after 15; one of exactly 15 still passes.
  if (settings.LagSeconds(kCheck) > kTimeOutSeconds) return Request<>::Failure("the check timed out", kTimeOutSeconds);
  return Do(kCheck);
}

Request<> RemoteConfig::SetDefaults(Values values) {
  // Replaces the whole set, so defaults given earlier do not remain beside the new ones.
  defaults = std::move(values);
  return Request<>::Success();
}

Request<> RemoteConfig::Fetch() {
  const double lag = settings.LagSeconds(kFetch);
  if (lag > kTimeOutSeconds) return Request<>::Failure("the fetch timed out", kTimeOutSeconds);
  if (settings.Fails(kFetch)) return Refuse<Done>(kFetch);

  Request<> done;
  // The callback keeps `this`, so the object has to outlive the fetch.
  ReadSource().Then(nullptr, [this, done, lag](const Request<std::string>& source) {
    try {
      // Assigned only once parsing has succeeded, so a failure leaves the values of an earlier
      // fetch in place.
      fetched = Parse(source.Result());
      done.Succeed({}, lag);
    } catch (const std::exception& error) {
      done.Fail(error.what(), lag);
    }
  });
  return done;
}

// Tries an address first, then shipped content, then the data folder, so a shipped file hides one
// of the same name in the folder. An absolute path replaces the folder when the two are joined.
Request<std::string> RemoteConfig::ReadSource() const {
  const std::string source = settings.remoteConfig.empty() ? kShippedFile : settings.remoteConfig;
  if (Http::IsAddress(source)) return network.Get(source);
  return Request<std::string>::OnMainThread([this, source] {
    if (Content::Exists(source)) return Content::Read(source);
    const std::optional<std::string> text = Files::Read(dataFolder / source);
    if (!text) throw std::runtime_error(source + " cannot be read");
    return *text;
  });
}

// An active value hides the default even when it is empty; a key found in neither gives empty
// text.
std::string RemoteConfig::GetString(std::string_view key) const {
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

// A missing key reads as false. An active "yes" is neither, so it is logged and the default
// decides: true if that is "true".
bool RemoteConfig::GetBool(std::string_view key) const {
  const std::string value = GetString(key);
  if (value == "true" || value == "True" || value == "1") return true;
  if (value.empty() || value == "false" || value == "False" || value == "0") return false;
  Log::Error("The remote value {} is neither true nor false; its default is used", key);
  const auto fallback = defaults.find(key);
  return fallback != defaults.end() && fallback->second == "true";
}
