// The log, the fault boundary, and the trace of happenings that play scripts watch.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;

/// `Log::Info("Finished {}", name)`. A silenced line is not formatted. Main thread only.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error, Fault };

  /// For lines that come every frame; written only when verbose.
  template <class... Args>
  static void Debug(fmt::format_string<Args...> text, Args&&... args) {
    if (Wants(Level::Debug)) Write(Level::Debug, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    if (Wants(Level::Info)) Write(Level::Info, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, text, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, text, fmt::make_format_args(args...));
  }
  /// An error that the player must hear of: it goes to the terminal too, but is no fault.
  static void Tell(std::string_view text);

  /// The bytes free on a disk, if that can be told.
  using FreeSpace = std::function<std::optional<std::uintmax_t>()>;
  /// Less than this free on its disk, and the log writes nothing, so that progress can still be stored.
  static constexpr std::uintmax_t kRoomForProgress = std::uintmax_t{1} << 20;

  /// Starts the log file, of bounded size. If it cannot be written the game goes on without. By default the free space
  /// is that of the file's own disk.
  static void OpenFile(const std::string& path, FreeSpace freeSpace = {});
  static void CloseFile();
  /// Sends every line to the terminal as well.
  static void SetVerbose(bool verbose);

 private:
  friend class Faults;
  friend class Trace;

  static bool Wants(Level level) { return level >= threshold; }
  static void Write(Level level, fmt::string_view text, fmt::format_args args);
  /// Whether the file may take a line of that many bytes now.
  static bool HasRoomFor(std::size_t bytes);
  static void UpdateThreshold();

  static inline Level threshold = Level::Warning;
};

/// A fault is an exception that left a callback. The game goes on, but a test that did not expect it fails.
class Faults {
 public:
  /// Runs `callback`; false when it threw.
  template <class Callback>
  static bool Guard(const Entity* culprit, Callback&& callback) {
    try {
      callback();
      return true;
    } catch (const std::exception& error) {
      Report(culprit, error.what());
      return false;
    }
  }
  static void Report(const Entity* culprit, std::string_view cause);
  /// The faults since the last call.
  static std::vector<std::string> Take();
  static bool Any();
};

/// Happenings by kind ("reaction", "sound", "event", "log"), told to the one watcher, if any.
class Trace {
 public:
  using Watcher = std::function<void(std::string_view kind, std::string_view what)>;

  static void Note(std::string_view kind, std::string_view what);
  static void Watch(Watcher watcher);
};
