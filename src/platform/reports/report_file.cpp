/*
 * Turns each report into a line of JSON and appends it through a rotating spdlog sink, which is
 * opened by the first Add rather than by the constructor. The first failure, thrown or handed over
 * by the logger, sets `failed`, and later calls return at once.
 */
#include "platform/reports/report_file.h"

#include <fmt/chrono.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace {

std::string Line(std::string_view kind, std::string_view name, const ReportValues& values) {
  const std::time_t now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
  nlohmann::ordered_json line = {{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(now))}, {kind, name}};
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { line["values"][entry.first] = value; }, entry.second);
  }
  // Bytes that are not UTF-8 are replaced; by default dump would throw, and Add catches only
  // spdlog's exceptions.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void ReportFile::Add(std::string_view kind, std::string_view name, const ReportValues& values) {
  if (failed) return;
  const auto giveUp = [this](const std::string& cause) {
    // The exchange keeps the warning to one per file, however often the logger reports an error.
    if (!std::exchange(failed, true)) Log::Warning("Reports to {} stop: {}", file.string(), cause);
  };
  try {
    if (!lines) {
      const std::filesystem::path folder = file.parent_path();
      if (Files::Exists(folder) && !Files::MayChange(folder)) return giveUp("its folder cannot be written to");
      auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLargestSize, 1);
      lines = std::make_shared<spdlog::logger>("reports", std::move(sink));
      // The bare message, without spdlog's usual time and level in front, keeps each line plain
      // JSON.
      lines->set_pattern("%v");
      lines->flush_on(spdlog::level::info);
      lines->set_error_handler(giveUp);
    }
    lines->info("{}", Line(kind, name, values));
  } catch (const spdlog::spdlog_ex& error) {
    giveUp(error.what());
  }
}
