// The real program, as built and as installed, in a real window on a virtual X server.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/build_info.h"
#include "playtest/temp_folder.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// A red square, and in the top right corner a green button that hides it.
constexpr const char* kScene = R"json({"children": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"background": "#0000ff"}}},
  {"name": "Square", "components": {"Sprite": {"image": "square.svg"}}},
  {"name": "Canvas", "components": {"Canvas": {}}, "children": [
    {"name": "Hide", "components": {"Box": {"anchor": "top-right", "size": [400, 400]}, "Image": {"color": "#00ff00"},
                                    "Button": {"onClick": "Square.SetActive(false)"}}}]}]})json";
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><path d="M0 0h200v200H0z" fill="#f00"/></svg>)";

std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

class WindowTest : public testing::Test {
 protected:
  std::string In(const char* name) const { return folder.Path() / name; }

  /// Makes the first scene of this content the square.
  void PutTheSquareIn(const fs::path& content) const {
    folder.Write(content / "scenes/consent.json", kScene);
    folder.Write(content / "square.svg", kSquare);
  }
  /// The game's own content, but for its first scene.
  void CopyTheContentWithTheSquare() const {
    fs::copy(fs::path(kSourceFolder) / "content", In("content"), fs::copy_options::recursive);
    PutTheSquareIn(In("content"));
  }

  std::string GameCommand(const std::string& environment, const std::string& program,
                          const std::string& options) const {
    // The system's display libraries leak as they are unloaded.
    return fmt::format(
        "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} ALSOFT_DRIVERS=null "
        "ASAN_OPTIONS=detect_leaks=0 '{}' --size 640x360 --data-dir '{}' {} 2>'{}'",
        environment, program, In("data"), options, In("errors"));
  }
  std::string GameCommand(const std::string& environment) const {
    return GameCommand(environment, BuiltProgram("marrowby"), fmt::format("--content-dir '{}'", In("content")));
  }

  /// Starts a virtual X server, whose screen is kept in a file. Returns the variable that names its display.
  std::string StartServer() {
    server.emplace(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 -fbdir '{}' >'{}' 2>/dev/null", In(""),
                               In("display")));
    if (!Eventually([&] { return ReadFile(In("display")).ends_with('\n'); })) return "";
    return fmt::format("DISPLAY=:{}", std::stoi(ReadFile(In("display"))));
  }

  /// Xvfb keeps its screen in a file: a header, a table of colours, and the rows.
  uint32_t PixelAt(int x, int y) const {
    constexpr size_t kRowBytesAt = 48, kColorCountAt = 76, kColorBytes = 12;
    std::ifstream screen(In("Xvfb_screen0"), std::ios::binary);
    const auto word = [&](size_t at) {
      uint32_t value = 0;
      screen.seekg(static_cast<std::streamoff>(at)).read(reinterpret_cast<char*>(&value), sizeof value);
      return value;
    };
    const size_t rows = ntohl(word(0)) + ntohl(word(kColorCountAt)) * kColorBytes;
    return word(rows + size_t{ntohl(word(kRowBytesAt))} * y + sizeof(uint32_t) * x) & 0xffffff;
  }
  bool Shows(int x, int y, uint32_t color) const {
    return Eventually([&] { return PixelAt(x, y) == color; });
  }

  TempFolder folder;
  std::optional<Process> server;
};

TEST_F(WindowTest, DrawsFollowsAResizeTakesAClickAndCloses) {
  CopyTheContentWithTheSquare();
  const std::string display = StartServer();
  ASSERT_NE(display, "") << "Xvfb did not start";
  const auto xdotool = [&](const char* words) {
    return Process(fmt::format("env {} xdotool {}", display, words)).Wait();
  };

  Process game(GameCommand(display));
  ASSERT_TRUE(Shows(500, 400, kRed)) << ReadFile(In("errors"));

  ASSERT_EQ(xdotool("search --name Marrowby windowmove 0 0 windowsize 800 600"), 0);
  ASSERT_TRUE(Shows(790, 10, kGreen));
  ASSERT_TRUE(Shows(400, 245, kRed)) << "the square grows with the window";

  ASSERT_EQ(xdotool("mousemove 790 10 click 1"), 0);
  EXPECT_TRUE(Shows(400, 300, kBlue));

  EXPECT_EQ(game.Close(), 0);
  EXPECT_THAT(ReadFile(In("errors")), testing::Not(testing::HasSubstr("Fault")));
}

TEST_F(WindowTest, WithNoDisplaySaysSoAndNamesThePlayScripts) {
  CopyTheContentWithTheSquare();
  EXPECT_EQ(Process(GameCommand("-u DISPLAY")).Wait(), 1);
  EXPECT_THAT(ReadFile(In("errors")), testing::MatchesRegex("[^\n]*no display[^\n]*playtest[^\n]*\n"));
}

TEST_F(WindowTest, ADataFolderThatCannotBeOneIsRefusedBeforeTheWindowOpens) {
  folder.Write("file", "x");
  for (const std::string& dataFolder : {std::string(), In("file"), In("file") + "/inside"}) {
    Process game(
        fmt::format("env -u DISPLAY '{}' --data-dir '{}' 2>'{}'", BuiltProgram("marrowby"), dataFolder, In("errors")));
    EXPECT_EQ(game.Wait(), 2) << dataFolder;
    EXPECT_THAT(ReadFile(In("errors")), testing::StartsWith("The data folder cannot be used: ")) << dataFolder;
  }
  EXPECT_EQ(ReadFile(In("file")), "x");
}

std::string DesktopEntryValue(const fs::path& entry, const std::string& key) {
  std::istringstream lines(ReadFile(entry));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return "";
}

// Installed, the game finds its own content beside its program, whoever starts it from wherever; the desktop finds its
// entry, and through that the program and the icon.
TEST_F(WindowTest, AnInstalledGameRunsFromAnywhereOnItsInstalledContent) {
  const fs::path prefix = In("prefix");
  const fs::path build = fs::path(BuiltProgram("marrowby")).parent_path();
  ASSERT_EQ(Process(fmt::format("cmake --install '{}' --prefix '{}' >'{}' 2>&1", build.string(), prefix.string(),
                                In("install")))
                .Wait(),
            0)
      << ReadFile(In("install"));

  const fs::path entry = prefix / "share/applications/marrowby.desktop";
  ASSERT_TRUE(fs::is_regular_file(entry));
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / DesktopEntryValue(entry, "Exec")));
  EXPECT_TRUE(
      fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps" / (DesktopEntryValue(entry, "Icon") + ".svg")));

  // Only the installed content shows the square.
  const fs::path content = prefix / "share/marrowby/content";
  ASSERT_TRUE(fs::is_regular_file(content / "layers.json"));
  PutTheSquareIn(content);
  const std::string display = StartServer();
  ASSERT_NE(display, "") << "Xvfb did not start";
  Process game(GameCommand("--chdir=/ " + display, (prefix / "bin/marrowby").string(), ""));
  EXPECT_TRUE(Shows(500, 400, kRed)) << ReadFile(In("errors"));
  EXPECT_EQ(game.Close(), 0);
}

}  // namespace
