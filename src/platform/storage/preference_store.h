// The file behind Prefs. Values live in memory; Commit writes what changed since the last one as one transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

class SqlConnection;

class PreferenceStore {
 public:
  using Entry = std::variant<int, float, std::string>;

  /// Opens the store of a data folder. A damaged file is set aside; without a usable disk, values last for this run.
  explicit PreferenceStore(const std::filesystem::path& dataFolder);
  ~PreferenceStore();

  /// Null when nothing is stored under `key`.
  const Entry* Find(std::string_view key) const;
  void Set(std::string_view key, Entry value);
  void Delete(std::string_view key);

  /// Makes the next commit wait for the disk, so that it also survives a power cut.
  void RequestSync() { syncRequested = true; }

  /// When the disk refuses, the changes are kept and go with a later commit.
  void Commit();

 private:
  void Open(const std::filesystem::path& file);
  void WriteChanges();

  std::unique_ptr<SqlConnection> connection;
  std::map<std::string, Entry, std::less<>> entries;
  std::set<std::string> changedKeys;
  bool syncRequested = false;
  bool failing = false;
  int commitsUntilRetry = 0;
};
