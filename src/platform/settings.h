// settings.json in the data folder: where the outside services are, and how they are made to misbehave.
// docs/services.md lists every key. The game only reads the file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class Reachability { None, Carrier, LocalNetwork };

/// How the local profile answers a player who has never signed in.
enum class SignInAnswer { Ask, Accept, Decline };

struct Settings {
  /// A missing file gives the defaults. A broken file or value is reported, ignored and left as it is.
  static Settings Load(const std::filesystem::path& dataFolder);

  /// Changes one key of the file, for tools. `value` is JSON or a bare text. Throws when either makes no sense.
  static void Store(const std::filesystem::path& dataFolder, const std::string& key, const std::string& value);

  /// `call` is "service" or "service.operation"; a setting for the operation wins over one for its service.
  bool Fails(std::string_view call) const;
  double LagSeconds(std::string_view call) const;

  std::string contentAddress;
  std::string probeAddress;
  std::string currencyRatesAddress;
  std::string storeAddress;
  std::string remoteConfig;
  std::string database = "documents.db";
  std::string analyticsKey;

  /// Unset asks the machine.
  std::optional<Reachability> reachability;
  /// Negative asks the disk.
  int freeSpaceMb = -1;

  std::string language;
  std::string deviceName;
  std::string playerName = "Player";
  std::string playerAvatar;
  SignInAnswer signIn = SignInAnswer::Ask;
  bool consentRequired = true;

  std::map<std::string, bool, std::less<>> failures;
  std::map<std::string, double, std::less<>> lags;
};
