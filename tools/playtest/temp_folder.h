// A new empty folder that is removed with everything in it.
#pragma once

#include <filesystem>
#include <string_view>

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  /// Makes the folders on the way too.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  std::filesystem::path path;
};
