/*
 * Reads settings.json into a Settings and changes single keys of it for tools. Load and Store put
 * each value through the same Apply, which throws on what it refuses: Load reports that and goes
 * on with the next key, while Store lets it reach the caller. Services later ask Fails and
 * LagSeconds, which look a call up among the "fail." and "lag." entries.
 */
#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/network/http.h"
#include "platform/storage/files.h"

namespace {

using nlohmann::json;

constexpr const char* kFileName = "settings.json";
constexpr std::size_t kLargestFile = 16 << 10;
constexpr std::string_view kFailPrefix = "fail.";
constexpr std::string_view kLagPrefix = "lag.";

// The size must grow with the list. Were it too large, the empty names left over would make
// KnownCall accept a bare "fail.".
constexpr std::array<std::string_view, 17> kServices = {
    "ads",           "analytics", "attribution",  "consent", "content", "database", "freeSpace", "gameServices", "http",
    "notifications", "probe",     "remoteConfig", "review",  "share",   "social",   "store",     "tuner"};

// Apply assigns through these member pointers, and Store uses the same table to tell which keys
// hold text.
const std::map<std::string_view, std::string Settings::*> kTexts = {
    {"contentAddress", &Settings::contentAddress},
    {"probeAddress", &Settings::probeAddress},
    {"currencyRatesAddress", &Settings::currencyRatesAddress},
    {"storeAddress", &Settings::storeAddress},
    {"remoteConfig", &Settings::remoteConfig},
    {"database", &Settings::database},
    {"analyticsKey", &Settings::analyticsKey},
    {"language", &Settings::language},
    {"deviceName", &Settings::deviceName},
    {"playerName", &Settings::playerName},
    {"playerAvatar", &Settings::playerAvatar},
};

// "store.buy" gives "store". Without a dot, find answers npos and the whole name is kept.
std::string_view ServiceOf(std::string_view call) { return call.substr(0, call.find('.')); }

std::string KnownCall(std::string_view call) {
  // Only the part before the dot is checked, so a misspelt operation is accepted and simply
  // matches no call.
  if (std::ranges::count(kServices, ServiceOf(call)) == 0) throw std::runtime_error("there is no such service");
  return std::string(call);
}

/// `names` are in the order of the enumeration.
template <typename Enum>
Enum Choice(const json& value, const std::vector<std::string>& names) {
  // The position becomes the enumerator: "carrier" is at 1, hence Reachability::Carrier. Names and
  // enumerators must therefore be reordered together.
  const auto found = std::ranges::find(names, value.get<std::string>());
  if (found == names.end()) throw std::runtime_error("it must be one of " + json(names).dump());
  return static_cast<Enum>(found - names.begin());
}

int Megabytes(const json& value) {
  // Clamping comes before the cast, since converting a double that an int cannot hold is
  // undefined. Anything below -1 becomes -1, and 2.7 becomes 2.
  return static_cast<int>(std::clamp<double>(value.get<double>(), -1, std::numeric_limits<int>::max()));
}

void Apply(Settings& settings, std::string_view key, const json& value) {
  // This has to come before the table lookup, which knows the key too and would take any address
  // unchecked.
  if (key == "contentAddress") {
    // Only the catalogue's sums vouch for what is downloaded, so it must not be open to change on its way.
    const std::string address = value.get<std::string>();
    if (!address.empty() && !Http::IsSecureAddress(address)) {
      throw std::runtime_error("it must be an https address, or an http one on this machine");
    }
    settings.contentAddress = address;
  } else if (const auto text = kTexts.find(key); text != kTexts.end()) {
    settings.*text->second = value.get<std::string>();
  } else if (key == "reachability") {
    settings.reachability = Choice<Reachability>(value, {"none", "carrier", "local"});
  } else if (key == "signIn") {
    settings.signIn = Choice<SignInAnswer>(value, {"ask", "accept", "decline"});
  } else if (key == "freeSpaceMb") {
    settings.freeSpaceMb = Megabytes(value);
  } else if (key == "consentRequired") {
    settings.consentRequired = value.get<bool>();
  } else if (key.starts_with(kFailPrefix)) {
    // A false is stored as well, so that it can exempt one operation from a failing service.
    settings.failures[KnownCall(key.substr(kFailPrefix.size()))] = value.get<bool>();
  } else if (key.starts_with(kLagPrefix)) {
    settings.lags[KnownCall(key.substr(kLagPrefix.size()))] = value.get<double>();
  } else {
    throw std::runtime_error("there is no such setting");
  }
}

json ReadObject(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return json::object();
  // The parser's own message quotes the text near the mistake, which may be the analytics key.
  json object = json::parse(Files::Read(file, kLargestFile).value_or(""), nullptr, false, true);
  // A file that is unreadable, larger than kLargestFile or malformed arrives here as a discarded
  // value, which is not an object. Only a missing file counts as an empty one.
  if (!object.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
  return object;
}

template <typename Map>
typename Map::mapped_type ForCall(const Map& values, std::string_view call) {
  // With "store" true and "store.buy" false, "store.buy" finds its own entry and gives false,
  // while "store.list" falls back to "store" and gives true. With neither entry the result is
  // false or 0.
  auto found = values.find(call);
  if (found == values.end()) found = values.find(ServiceOf(call));
  return found == values.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder) {
  Settings settings;
  json object = json::object();
  try {
    object = ReadObject(dataFolder / kFileName);
  } catch (const std::exception& error) {
    Log::Tell(fmt::format("{}; the default settings are used", error.what()));
  }
  for (const auto& [key, value] : object.items()) {
    try {
      // The value is converted before it is assigned, so a refused one leaves the default in
      // place.
      Apply(settings, key, value);
    } catch (const std::exception& error) {
      Log::Tell(fmt::format("{}: \"{}\" is ignored: {}", kFileName, key, error.what()));
    }
  }
  return settings;
}

void Settings::Store(const std::filesystem::path& dataFolder, const std::string& key, const std::string& value) {
  json parsed = json::parse(value, nullptr, false);
  // The text accept is no JSON and is taken as a string, while true becomes a boolean. For a key
  // in kTexts even 123 stays the text "123", because Apply wants a string there.
  if (parsed.is_discarded() || kTexts.contains(key)) parsed = value;
  // The trial is thrown away; it makes Apply refuse a bad key or value before the file is touched.
  Settings trial;
  Apply(trial, key, parsed);

  // This throws on a broken file, so Store does not replace one that it could not read.
  json object = ReadObject(dataFolder / kFileName);
  object[key] = parsed;
  // The whole object is written anew, which sorts the keys and drops any comments the file had.
  if (!Files::Write(dataFolder / kFileName, object.dump(2))) throw std::runtime_error("the file cannot be written");
}

bool Settings::Fails(std::string_view call) const { return ForCall(failures, call); }

double Settings::LagSeconds(std::string_view call) const { return ForCall(lags, call); }
