/*
 * Replaces files by way of a draft that is renamed over the old one, so that a reader finds either
 * the old bytes or the new. Write and WriteOrThrow share Replace and differ only in how they
 * report a failure, and SetAside wraps MoveAside in the same way. RemoveDrafts recognises
 * leftovers by the name pattern that Replace gives its drafts, so the two must change together.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

/// Leaves room for the suffixes that the game and Write add, within the usual 255 bytes.
constexpr std::size_t kLongestName = 200;
// MoveAside builds names with this mark and IsSetAside looks for it.
constexpr std::string_view kSetAsideMark = ".damaged-";
/// A draft is named after its file, with a dot and six letters or digits added.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

/// Only the game's own files are written by drafts, and all of them have an extension.
bool IsDraftName(std::string_view name) {
  if (name.size() <= kDraftSuffix.size()) return false;
  const std::string_view file = name.substr(0, name.size() - kDraftSuffix.size());
  const std::string_view suffix = name.substr(file.size() + 1);
  // "save.json.aB3xZ9" is a draft of "save.json". "notes.backup" also ends in a dot and six
  // letters, but "notes" has no dot of its own, so it is kept.
  return name[file.size()] == '.' && file.find('.') != std::string_view::npos &&
         std::ranges::all_of(suffix, [](unsigned char c) { return std::isalnum(c); });
}

// Call it straight after the failed call, before another one can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only some of the bytes or be interrupted by a signal, so the loop drops
    // what was taken and tries again with the rest.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

/// Makes a rename last. Some file systems cannot do it, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::error_code Replace(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return error;

  // The draft lies in the file's own folder because a rename cannot cross file systems.
  std::string draft = file.string() + std::string(kDraftSuffix);
  // mkostemp puts the real characters over the six X in place, so from here on `draft` holds the
  // name of the file it made.
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return LastError();
  error = WriteAndSync(descriptor, bytes);
  close(descriptor);
  // The bytes are synced before the rename; the other way round, a power cut could leave the final
  // name on incomplete contents.
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  SyncFolder(file.parent_path());
  return {};
}

}  // namespace

namespace Files {

std::optional<std::string> Read(const fs::path& file, std::size_t sizeLimit) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // The limit is checked before the buffer is allocated, so an oversized file costs no memory.
  if (error || size > sizeLimit) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that shrank since its size was taken fails here. An empty file succeeds and gives an
  // empty string, not nothing.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
  const std::error_code error = Replace(file, bytes);
  if (error) Log::Tell(fmt::format("Could not write {}: {}", file.string(), error.message()));
  return !error;
}

void WriteOrThrow(const fs::path& file, std::string_view bytes) {
  if (const std::error_code error = Replace(file, bytes)) throw std::system_error(error, file.string());
}

bool SetAside(const fs::path& file, std::string_view cause) {
  const SetAsideResult result = MoveAside(file, cause);
  Log::Tell(result.message);
  return result.moved;
}

SetAsideResult MoveAside(const fs::path& file, std::string_view cause) {
  fs::path aside;
  // `aside` starts empty so that the loop runs at least once. With ".damaged-1" taken, it goes on
  // to ".damaged-2".
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = file.string() + std::string(kSetAsideMark) + std::to_string(number);
  }
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    return {false, fmt::format("{} cannot be read ({}) and could not be set aside: {}", file.string(), cause,
                               error.message())};
  }
  return {true,
          fmt::format("{} cannot be read ({}); it is kept as {}", file.string(), cause, aside.filename().string())};
}

bool IsSetAside(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::size_t mark = name.rfind(kSetAsideMark);
  // "save.json.damaged-12" passes. ".damaged-1" has no name before the mark and
  // "save.json.damaged-" no number after it, so both fail.
  return mark != std::string::npos && mark > 0 &&
         name.find_first_not_of("0123456789", mark + kSetAsideMark.size()) == std::string::npos &&
         name.size() > mark + kSetAsideMark.size();
}

bool Exists(const fs::path& file) {
  std::error_code error;
  // An error, such as a folder that may not be searched, counts as absent.
  return fs::exists(file, error);
}

void RemoveDrafts(const fs::path& folder) {
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, so nothing is removed. Subfolders are
  // not entered.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || !IsDraftName(entry.path().filename().string())) continue;
    if (fs::remove(entry.path(), error))
      Log::Info("Removed {}, the draft of a write that was cut short", entry.path().string());
  }
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  // As unsigned char, the bytes of UTF-8 letters are above the space; as signed ones they would be
  // negative and refused as control characters.
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

bool IsPlainPath(std::string_view path) {
  // "a/b.png" is checked as "a", then "b.png". "/a", "a//b" and "a/" each contain an empty part
  // and are refused, as is "a/../b".
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    if (!IsPlainName(path.substr(0, slash))) return false;
    path.remove_prefix(slash + 1);
  }
  return IsPlainName(path);
}

}  // namespace Files
