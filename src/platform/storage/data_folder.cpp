#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace {

fs::path Checked(const fs::path& path) {
  if (const std::string refusal = DataFolder::Refusal(path); !refusal.empty()) {
    throw std::runtime_error("The data folder cannot be used: " + refusal);
  }
  return fs::absolute(path);
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "marrowby";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/marrowby";
}

std::string DataFolder::Refusal(const fs::path& path) {
  if (path.empty()) return "no folder is named";
  std::error_code error;
  fs::create_directories(path, error);
  if (fs::is_directory(path, error)) return "";
  if (Files::Exists(path)) return path.string() + " is a file, not a folder";
  // A folder that may not be made is no reason not to play: whatever fails to be stored in it says so.
  if (error == std::errc::not_a_directory) return path.string() + " lies inside a file";
  return "";
}

DataFolder::DataFolder(const fs::path& path) : path(Checked(path)) {
  // Locking the folder itself works on a read-only disk too, and the lock ends with the process however that ends.
  lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error("Marrowby is already running on " + this->path.string());
  }
  // Before anything in the folder is read, so that the log tells what could not be.
  Log::OpenFile(this->path / "log.txt");
  // Held, the folder is written by nobody else, so a draft in it was left by a run that ended while writing.
  Files::RemoveDrafts(this->path);
}

DataFolder::~DataFolder() {
  Log::CloseFile();
  if (lock >= 0) close(lock);
}
