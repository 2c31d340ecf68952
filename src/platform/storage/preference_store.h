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

  /// Opens the store of a data folder. A damaged file is set aside; in a folder that cannot be written to, or without a
  /// usable disk, values last for this run.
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

  /// False when nothing will be stored in this run: what was stored is read, and changes last until the run ends.
  bool CanStore() const { return connection != nullptr; }
  /// Whether a damaged file was set aside, so that the game starts afresh.
  bool WasSetAside() const { return setAside; }

 private:
  void Open(const std::filesystem::path& file);
  /// Reads what it can, and changes nothing on the disk.
  void ReadOnly(const std::filesystem::path& file);
  void Load(SqlConnection& sql);
  void WriteChanges();

  std::unique_ptr<SqlConnection> connection;
  std::map<std::string, Entry, std::less<>> entries;
  std::set<std::string> changedKeys;
  bool syncRequested = false;
  bool failing = false;
  bool setAside = false;
  int commitsUntilRetry = 0;
};
