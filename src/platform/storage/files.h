// Reading and writing the player's files so that a crash or a full disk never leaves half of one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

inline constexpr std::size_t kDefaultSizeLimit = 16 << 20;

/// The file's bytes; nothing when it is missing, unreadable or larger than `sizeLimit`.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t sizeLimit = kDefaultSizeLimit);

/// Writes beside `file`, syncs and renames, creating folders as needed. A failure is logged and changes nothing.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// The same for worker threads, which may not log.
void WriteOrThrow(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be understood to the first free "<name>.damaged-N", and says so.
bool SetAside(const std::filesystem::path& file, std::string_view cause);
/// Whether it is the name of a file that was set aside.
bool IsSetAside(const std::filesystem::path& file);

struct SetAsideResult {
  bool moved = false;
  /// What SetAside tells.
  std::string message;
};
/// The same for worker threads, which may not log.
SetAsideResult MoveAside(const std::filesystem::path& file, std::string_view cause);

bool Exists(const std::filesystem::path& file);

/// Removes the drafts that a Write cut short left in `folder`, and says so. Call it only while nothing writes there.
void RemoveDrafts(const std::filesystem::path& folder);

/// Whether `name`, which may come from outside, names one entry of a folder and nothing else.
bool IsPlainName(std::string_view name);

/// Whether `path` is plain names joined by "/", so that it stays inside the folder it is appended to.
bool IsPlainPath(std::string_view path);

}  // namespace Files
