// A file of reports in the data folder: one JSON object a line. When it is full it replaces its one predecessor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace spdlog {
class logger;
}

using ReportValue = std::variant<std::string, std::int64_t, double>;
/// In the order they are written.
using ReportValues = std::vector<std::pair<std::string, ReportValue>>;

class ReportFile {
 public:
  static constexpr std::size_t kLargestSize = 512 << 10;

  explicit ReportFile(std::filesystem::path file) : file(std::move(file)) {}

  /// Adds {"time": ..., kind: name, "values": {...}}. After a failure, which is logged, reports are dropped.
  void Add(std::string_view kind, std::string_view name, const ReportValues& values = {});

 private:
  std::filesystem::path file;
  std::shared_ptr<spdlog::logger> lines;
  bool failed = false;
};
