/*
 * Loads a whole SQLite table into a map, answers lookups from that map, and writes back the keys
 * that changed. Construction ends in one of two states: with a connection that Open has checked
 * and loaded, or with none, where entries come from a temporary copy and nothing is written back.
 * Set and Delete change memory and note the key; Commit turns the noted keys into one transaction,
 * and they stay noted until it succeeds.
 */
#include "platform/storage/preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sql.h"

namespace {

constexpr const char* kFileName = "preferences.db";
constexpr const char* kJournalSuffix = "-wal";
/// About five seconds of steps.
constexpr int kCommitsBetweenRetries = 300;

SqlValue ToSql(const PreferenceStore::Entry& entry) {
  if (const int* whole = std::get_if<int>(&entry)) return std::int64_t{*whole};
  if (const float* real = std::get_if<float>(&entry)) return double{*real};
  return std::get<std::string>(entry);
}

std::optional<PreferenceStore::Entry> FromSql(const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<int>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  try {
    // Even where the files could still be written, a folder that may not change is left as it is.
    if (faccessat(AT_FDCWD, dataFolder.c_str(), W_OK, AT_EACCESS) != 0) {
      throw SqlError(fmt::format("the folder cannot be written to ({})", std::strerror(errno)), false);
    }
    try {
      Open(file);
    } catch (const SqlError& error) {
      if (!error.damaged || !Files::SetAside(file, error.what())) throw;
      // The journal belongs to the file just moved, so it goes along instead of lying beside the
      // new one.
      const std::filesystem::path journal = file.string() + kJournalSuffix;
      if (Files::Exists(journal)) Files::SetAside(journal, error.what());
      setAside = true;
      Open(file);
    }
  } catch (const SqlError& error) {
    Log::Tell(fmt::format("Progress cannot be stored in {}: {}", file.string(), error.what()));
    ReadOnly(file);
  }
}

PreferenceStore::~PreferenceStore() {
  // Lifts the wait after a failure, so that pending changes get one last try.
  commitsUntilRetry = 0;
  Commit();
}

// The connection is assigned last: when a step throws, the file is closed again before the
// constructor's handler moves it, and CanStore stays false.
void PreferenceStore::Open(const std::filesystem::path& file) {
  auto opened = std::make_unique<SqlConnection>(file);
  // Nobody else opens this file, and holding it exclusively lets the journal work without shared memory.
  opened->Run("PRAGMA locking_mode = EXCLUSIVE");
  opened->Run("PRAGMA synchronous = NORMAL");
  // The value column has no declared type, so SQLite keeps what was bound: an int comes back as an
  // integer, a float as a real, and the text "12" as text.
  opened->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  if (opened->Run("PRAGMA quick_check(1)") != std::vector<SqlRow>{{std::string("ok")}}) {
    throw SqlError("its pages do not agree", true);
  }
  Load(*opened);
  opened->Run("PRAGMA journal_mode = WAL");
  connection = std::move(opened);
}

void PreferenceStore::ReadOnly(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  entries.clear();
  if (!Files::Exists(file)) return;
  // Reading a journal in place would need files beside it, so a copy elsewhere is read.
  std::string copies = (fs::temp_directory_path() / "marrowby-XXXXXX").string();
  if (!mkdtemp(copies.data())) {
    return Log::Tell(fmt::format("Progress cannot be read from {}: {}", file.string(), std::strerror(errno)));
  }
  try {
    for (const fs::path& original : {file, fs::path(file.string() + kJournalSuffix)}) {
      if (!Files::Exists(original)) continue;
      const fs::path copy = fs::path(copies) / original.filename();
      fs::copy_file(original, copy);
      // The copy takes over the original's permissions, which may forbid the writing that a
      // journal's recovery needs.
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    }
    SqlConnection reader(fs::path(copies) / kFileName);
    reader.Run("PRAGMA locking_mode = EXCLUSIVE");
    Load(reader);
  } catch (const std::exception& error) {
    entries.clear();
    Log::Tell(fmt::format("Progress cannot be read from {}: {}", file.string(), error.what()));
  }
  std::error_code ignored;
  fs::remove_all(copies, ignored);
}

void PreferenceStore::Load(SqlConnection& sql) {
  for (const SqlRow& row : sql.Run("SELECT key, value FROM preferences")) {
    const auto* key = std::get_if<std::string>(&row[0]);
    if (auto entry = FromSql(row[1]); key && entry) entries[*key] = std::move(*entry);
  }
}

const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Entry value) {
  // The comparison covers the type as well, so replacing int 1 by float 1 counts as a change.
  if (const Entry* old = Find(key); old && *old == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
  if (entries.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void PreferenceStore::Commit() {
  if (!connection || (changedKeys.empty() && !syncRequested)) return;
  // After a failure, the next 299 calls with something to store return here, and the 300th tries
  // again.
  if (commitsUntilRetry > 0 && --commitsUntilRetry > 0) return;
  try {
    connection->Transaction([this] { WriteChanges(); });
    // Cleared before the checkpoint: if that throws, the values are already committed, and only
    // the sync stays requested for a later call.
    changedKeys.clear();
    // With synchronous at NORMAL, a commit in WAL mode does not wait for the disk; the checkpoint
    // syncs the journal.
    if (syncRequested) connection->Run("PRAGMA wal_checkpoint");
    syncRequested = failing = false;
  } catch (const SqlError& error) {
    if (!failing) Log::Tell(fmt::format("Progress could not be stored: {}", error.what()));
    failing = true;
    commitsUntilRetry = kCommitsBetweenRetries;
  }
}

// Goes by the present state of each key, so one that was set and then deleted since the last
// commit yields just the DELETE.
void PreferenceStore::WriteChanges() {
  for (const std::string& key : changedKeys) {
    if (const Entry* entry = Find(key)) {
      connection->Run("REPLACE INTO preferences VALUES (?, ?)", {key, ToSql(*entry)});
    } else {
      connection->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
}
