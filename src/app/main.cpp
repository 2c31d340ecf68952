// The game's program: reads the command line, opens the window and plays.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "app/build_info.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/render/window/window.h"
#include "platform/storage/data_folder.h"

namespace {

// Both ends are allowed, and each side is checked by itself: 64x8192 passes, 63x720 is refused.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
/// What a command line that makes no sense ends with.
constexpr int kBadCommandLine = 2;

/// An installed game's content lies beside its program's folder; otherwise it is the checkout's.
std::filesystem::path DefaultContentFolder() {
  // With an error code these calls report failure instead of throwing, so a system without this
  // link falls through to the checkout's folder unless the directory check finds something.
  std::error_code unknown;
  const auto installed = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / kInstalledContent;
  if (std::filesystem::is_directory(installed, unknown)) return installed.lexically_normal();
  return std::filesystem::path(kSourceFolder) / "content";
}

// The order of the locals matters: the application is destroyed before the window it plays in. The
// callbacks hold references to the application, which lives until Run has returned.
void Play(const Window::Options& windowOptions, const Application::Options& options) {
  Window window(windowOptions);
  Speaker::Use(Speaker::OpenDevice());
  Application application(options);
  window.Run({.step = [&] { application.Step(); },
              .setPaused = [&](bool paused) { application.SetPaused(paused); },
              .setFocused = [&](bool focused) { application.SetFocused(focused); },
              .wantsToQuit = [&] { return application.WantsToQuit(); }});
}

int RunCommand(int argc, char** argv) {
  Window::Options window{.title = "Marrowby"};
  Application::Options options{.dataFolder = DataFolder::DefaultPath(), .contentFolder = DefaultContentFolder()};
  // Starts with the window's own defaults, which stay when --size is not given. The option takes
  // exactly two numbers, so 1280x720 becomes {1280, 720} and reading both elements further down
  // cannot fail.
  std::vector<int> size{window.width, window.height};
  bool verbose = false;

  CLI::App line("Marrowby, a point-and-click puzzle adventure. F11 switches to the full screen and back.");
  line.set_version_flag("--version", std::string("Marrowby ") + kVersion);
  line.add_option("--size", size, "The window's size, as in 1280x720")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(kMinSide, kMaxSide))
      ->option_text("WxH");
  line.add_flag("--fullscreen", window.fullScreen, "Start on the full screen");
  line.add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")->option_text("DIR");
  line.add_option("--content-dir", options.contentFolder, "Where the scenes, art and sounds are")->option_text("DIR");
  line.add_flag("--verbose", verbose, "Write the whole log to the terminal");
  // The macro returns from this function when parsing stops, which includes --help and --version
  // as well as mistakes. Nothing below runs then, and no window opens.
  CLI11_PARSE(line, argc, argv);
  // Before the window, which would hide the message behind it.
  if (const std::string refusal = DataFolder::Refusal(options.dataFolder); !refusal.empty()) {
    std::cerr << "The data folder cannot be used: " << refusal << '\n';
    return kBadCommandLine;
  }

  window.width = size.at(0);
  window.height = size.at(1);
  Log::SetVerbose(verbose);
  // Set here and not by an option: the default is false, so whoever builds an Application without
  // this program gets no access to the desktop.
  options.onDesktop = true;
  Play(window, options);
  return EXIT_SUCCESS;
}

}  // namespace

// Whatever stops the start or the play ends here as a line on the terminal and a failing exit
// code. By the time a handler prints, the locals of Play are already destroyed, so the window is
// gone and does not cover the text.
int main(int argc, char** argv) {
  try {
    return RunCommand(argc, argv);
  } catch (const NoDisplayError&) {
    std::cerr << "Marrowby has no display to open its window on. Without one, a play script runs it: "
                 "build/release/playtest --shots shots tests/walkthroughs/20.1.play\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
