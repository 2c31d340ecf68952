/*
 * Sends each formatted line to the outlets that want it: a file of bounded size, the terminal and
 * the trace's watcher. All of them hang on the one `outlets` state, which also keeps reported
 * faults until `Faults::Take` collects them. Opening or closing the file, changing verbosity and
 * setting a watcher each recompute the threshold by which the header's templates drop debug and
 * info lines before formatting. Only the file gives way when its disk fills up; the terminal and
 * the watcher go on.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/ref.h"

namespace {

constexpr size_t kLargestLogFile = size_t{2} << 20;
// A callback that throws in every frame must not grow the list without end; faults past this
// number are still logged.
constexpr size_t kMostKeptFaults = 100;
/// The free space is looked at again after this many bytes of lines, or this long.
constexpr size_t kBytesBetweenLooks = 4096;
constexpr auto kTimeBetweenLooks = std::chrono::seconds(1);

struct Outlets {
  std::unique_ptr<spdlog::logger> file;
  Log::FreeSpace freeSpace;
  /// Lines since the free space was last looked at, and whether the log has stopped for want of it.
  size_t bytesSinceLook = 0;
  std::chrono::steady_clock::time_point lastLook;
  bool givingWay = false;
  size_t linesLeftOut = 0;
  bool verbose = false;
  Trace::Watcher watcher;
  std::vector<std::string> faults;
} outlets;

void ToTerminal(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace

void Log::Write(Level level, fmt::string_view text, fmt::format_args args) {
  // Indexed by `Level`, so the order must follow that enum.
  constexpr spdlog::level::level_enum kFileLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                       spdlog::level::err, spdlog::level::critical};
  const std::string line = fmt::vformat(text, args);
  // A watcher alone brings debug lines this far, but the file takes them only when verbose.
  // `HasRoomFor` comes last because it counts the bytes and may write to the file itself.
  if (outlets.file && (outlets.verbose || level > Level::Debug) && HasRoomFor(line.size())) {
    outlets.file->log(kFileLevels[static_cast<int>(level)], spdlog::string_view_t(line));
  }
  if (outlets.verbose || level == Level::Fault) ToTerminal(line);
  Trace::Note("log", line);
}

void Log::Tell(std::string_view text) {
  Error("{}", text);
  // When verbose, `Write` has already sent the line to the terminal.
  if (!outlets.verbose) ToTerminal(text);
}

// Repeats the last answer until 4096 bytes or a second have gone by. With lines of 100 bytes in
// quick succession, the 41st brings the count to 4100 and causes a new look.
bool Log::HasRoomFor(std::size_t bytes) {
  outlets.bytesSinceLook += bytes;
  const auto now = std::chrono::steady_clock::now();
  if (outlets.bytesSinceLook < kBytesBetweenLooks && now - outlets.lastLook < kTimeBetweenLooks) {
    outlets.linesLeftOut += outlets.givingWay;
    return !outlets.givingWay;
  }
  outlets.bytesSinceLook = 0;
  outlets.lastLook = now;
  const std::optional<std::uintmax_t> free = outlets.freeSpace();
  // An unknown amount of free space counts as enough.
  const bool wasGivingWay = std::exchange(outlets.givingWay, free && *free < kRoomForProgress);
  if (outlets.givingWay && !wasGivingWay) {
    // Logged directly, because `Write` would hold this notice back now that `givingWay` is set.
    outlets.file->error("The disk is nearly full, and the log stops so that progress can still be stored");
    outlets.file->flush();
  } else if (!outlets.givingWay && wasGivingWay) {
    outlets.file->error("There is room on the disk again; {} lines were left out of the log", outlets.linesLeftOut);
    outlets.linesLeftOut = 0;
  }
  outlets.linesLeftOut += outlets.givingWay;
  return !outlets.givingWay;
}

void Log::OpenFile(const std::string& path, FreeSpace freeSpace) {
  if (!freeSpace) {
    freeSpace = [folder = std::filesystem::path(path).parent_path()]() -> std::optional<std::uintmax_t> {
      std::error_code unknown;
      const std::filesystem::space_info space = std::filesystem::space(folder, unknown);
      return unknown ? std::nullopt : std::optional(space.available);
    };
  }
  outlets.freeSpace = std::move(freeSpace);
  // Makes the first line after opening look at the disk.
  outlets.bytesSinceLook = kBytesBetweenLooks;
  outlets.givingWay = false;
  outlets.linesLeftOut = 0;
  try {
    outlets.file = std::make_unique<spdlog::logger>(
        "game", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLargestLogFile, 1));
    outlets.file->set_pattern("%Y-%m-%d %T.%e %L %v");
    outlets.file->set_level(spdlog::level::debug);
    outlets.file->flush_on(spdlog::level::warn);
    outlets.file->set_error_handler([](const std::string&) {});  // A full disk is reported by what stores progress.
  } catch (const spdlog::spdlog_ex& error) {
    Tell(fmt::format("No log is kept: {}", error.what()));
  }
  UpdateThreshold();
}

void Log::CloseFile() {
  outlets.file.reset();
  UpdateThreshold();
}

void Log::SetVerbose(bool verbose) {
  outlets.verbose = verbose;
  UpdateThreshold();
}

void Log::UpdateThreshold() {
  threshold = outlets.file ? Level::Info : Level::Warning;
  // A watcher is told of log lines too, so it needs every level let through.
  if (outlets.verbose || outlets.watcher) threshold = Level::Debug;
}

void Faults::Report(const Entity* culprit, std::string_view cause) {
  const std::string fault = culprit ? fmt::format("{}: {}", culprit->Whereabouts(), cause) : std::string(cause);
  Log::Write(Log::Level::Fault, "Fault: {}", fmt::make_format_args(fault));
  if (outlets.faults.size() < kMostKeptFaults) outlets.faults.push_back(fault);
}

std::vector<std::string> Faults::Take() { return std::exchange(outlets.faults, {}); }

bool Faults::Any() { return !outlets.faults.empty(); }

void Trace::Note(std::string_view kind, std::string_view what) {
  if (outlets.watcher) outlets.watcher(kind, what);
}

void Trace::Watch(Watcher watcher) {
  outlets.watcher = std::move(watcher);
  Log::UpdateThreshold();
}
