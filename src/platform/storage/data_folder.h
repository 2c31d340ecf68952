// The folder that holds everything the game stores for one player, locked against a second copy of the game.
#pragma once

#include <filesystem>
#include <string>

class DataFolder {
 public:
  /// $XDG_DATA_HOME/marrowby, or ~/.local/share/marrowby.
  static std::filesystem::path DefaultPath();

  /// Why the game cannot keep its data in `path`, which is made if it is missing; empty when it can.
  static std::string Refusal(const std::filesystem::path& path);

  /// Creates and locks the folder. Throws, with a message for the player, when another copy of the game holds it or
  /// when the path is refused.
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
