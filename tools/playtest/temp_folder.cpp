/*
 * Keeps a uniquely named folder under the system's temporary directory for as long as the object
 * lives.
 */
#include "playtest/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "marrowby-XXXXXX";
  // Replaces the Xs within `name` itself, so the path can be taken only afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // With an error code the removal reports failure without throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void TempFolder::Write(const fs::path& file, std::string_view bytes) const {
  fs::create_directories((path / file).parent_path());
  std::ofstream(path / file, std::ios::binary) << bytes;
}
