// The folder that holds everything the game stores for one player, locked against a second copy of the game.
#pragma once

#include <filesystem>

class DataFolder {
 public:
  /// $XDG_DATA_HOME/marrowby, or ~/.local/share/marrowby.
  static std::filesystem::path DefaultPath();

  /// Creates and locks the folder. Throws, with a message for the player, when another copy of the game holds it.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
  int lock = -1;
};
