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

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "marrowby";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/marrowby";
}

DataFolder::DataFolder(const fs::path& path) : path(fs::absolute(path)) {
  // A folder that cannot be made is no reason not to play: whatever fails to be stored in it says so.
  std::error_code ignored;
  fs::create_directories(path, ignored);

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
