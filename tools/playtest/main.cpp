// playtest: runs play scripts against the real game, or checks the content. See docs/playtests.md.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "platform/content/content_catalogue.h"
#include "playtest/driver.h"

namespace {

struct Tally {
  int passed = 0, failed = 0;

  void Fail(std::string_view why) {
    fmt::print("FAILED {}\n", why);
    ++failed;
  }
};

// The options are a copy, so clearing the first scene here does not affect the scripts. Each
// content error counts as one failure, and a check without errors as one pass.
void CheckAllContent(Driver::Options options, Tally& tally) {
  options.firstScene.clear();
  Driver driver(options);
  driver.Start();
  const auto errors = CheckContent();
  for (const std::string& error : errors) tally.Fail(error);
  if (errors.empty()) ++tally.passed;
}

void PrintCatalogue(Driver::Options options) {
  options.firstScene.clear();
  Driver driver(options);
  driver.Start();
  fmt::print("{}\n", ContentCatalogue::OfContent().ToJson());
}

// Each script gets a Driver of its own and, with no --data-dir, a new data folder, so that one
// script's progress does not reach the next.
void Play(const Driver::Options& options, const std::string& script, Tally& tally) {
  Driver driver(options);
  try {
    driver.RunFile(script);
    // Inside the try, since quitting can throw too, for a fault during shutdown or a shot that
    // failed to be written. The script counts as passed only after that.
    driver.Quit();
    ++tally.passed;
  } catch (const std::exception& error) {
    tally.Fail(error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  Driver::Options options;
  std::string size = "1280x720";
  std::vector<std::string> scripts;
  bool log = false, checkContent = false, printCatalogue = false;

  CLI::App command("Plays Marrowby by script, with no window.");
  command.add_option("--size", size, "The screen, as WxH");
  command.add_option("--seed", options.seed, "The random seed");
  command.add_flag("--touch", options.touch, "A touch screen in place of the mouse");
  command.add_option("--data-dir", options.dataFolder, "The data folder; by default a new one for each script");
  command.add_option("--content-dir", options.contentFolder, "The content folder");
  command.add_option("--shots", options.shotsFolder, "Where `shot` writes its pictures");
  command.add_flag("--log", log, "Print the game's log");
  command.add_flag("--check-content", checkContent, "Load every content file and report every error");
  command.add_flag("--print-catalogue", printCatalogue, "Print the catalogue with which the content can be served");
  command.add_option("scripts", scripts, "Play scripts");
  CLI11_PARSE(command, argc, argv);
  // Both numbers must be read and be positive. %5d takes at most five characters, which keeps the
  // value within an int.
  if (std::sscanf(size.c_str(), "%5dx%5d", &options.width, &options.height) != 2 || options.width < 1 ||
      options.height < 1) {
    return command.exit(CLI::ValidationError("--size", "expected WxH, such as 1280x720"));
  }
  if (scripts.empty() && !checkContent && !printCatalogue)
    return command.exit(CLI::RequiredError("A script or --check-content"));
  Log::SetVerbose(log);

  Tally tally;
  try {
    if (printCatalogue) {
      // On success nothing else runs and no tally line follows the catalogue. If it throws, the
      // failure is counted and any scripts still run.
      PrintCatalogue(options);
      return 0;
    }
    if (checkContent) CheckAllContent(options, tally);
  } catch (const std::exception& error) {
    tally.Fail(error.what());
  }
  // Reached even after a failed content check, and Play catches what a running script throws, so
  // the rest still get their turn.
  for (const std::string& script : scripts) Play(options, script, tally);
  fmt::print("{} passed, {} failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}
