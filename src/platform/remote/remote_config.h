// Remote configuration: values by key from a JSON object, which ships with the content unless the settings name
// another file or an address.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/service.h"

class Network;

class RemoteConfig : public Service {
 public:
  /// A flag is "true" or "false", and a record or list is its compact JSON.
  using Values = std::map<std::string, std::string, std::less<>>;

  RemoteConfig(const Settings& settings, std::filesystem::path dataFolder, const Network& network);

  /// Whether the remote services can run at all.
  Request<> CheckServices() const;
  Request<> SetDefaults(Values values);
  /// Fails when the source is missing, too slow or no JSON object. What it brings counts once it is activated.
  Request<> Fetch();
  void Activate() { active = fetched; }

  /// The active value, else the default, else empty.
  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;

 private:
  Request<std::string> ReadSource() const;

  std::filesystem::path dataFolder;
  const Network& network;
  Values defaults, fetched, active;
};
