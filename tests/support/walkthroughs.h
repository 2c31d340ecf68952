// For tests that hold for every level: they find the levels and their walkthroughs by themselves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/build_info.h"

/// Thrown from a driver's hook to leave a script. It is no std::exception, which the script would report as a failure.
struct Arrived {};

inline std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(kSourceFolder) / "content/levels")) {
    if (entry.is_directory()) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

/// `name` is a level's, or a path below tests/walkthroughs/ without its extension.
inline std::filesystem::path WalkthroughOf(const std::string& name) {
  return std::filesystem::path(kSourceFolder) / "tests/walkthroughs" / (name + ".play");
}

inline std::string TestNameOfLevel(const testing::TestParamInfo<std::string>& level) {
  std::string name = level.param;
  std::ranges::replace(name, '.', '_');
  return name;
}
