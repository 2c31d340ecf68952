// The real program in a real window, on a virtual X server.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <csignal>
#include <fstream>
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
  WindowTest() {
    fs::copy(fs::path(kSourceFolder) / "content", In("content"), fs::copy_options::recursive);
    folder.Write("content/scenes/consent.json", kScene);
    folder.Write("content/square.svg", kSquare);
  }

  std::string In(const char* name) const { return folder.Path() / name; }

  std::string GameCommand(const std::string& environment) const {
    // The system's display libraries leak as they are unloaded.
    return fmt::format(
        "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER {} ALSOFT_DRIVERS=null "
        "ASAN_OPTIONS=detect_leaks=0 "
        "'{}' --size 640x360 --data-dir '{}' --content-dir '{}' 2>'{}'",
        environment, BuiltProgram("marrowby"), In("data"), In("content"), In("errors"));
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
};

TEST_F(WindowTest, DrawsFollowsAResizeTakesAClickAndCloses) {
  const Process server(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 -fbdir '{}' >'{}' 2>/dev/null",
                                   In(""), In("display")));
  ASSERT_TRUE(Eventually([&] { return ReadFile(In("display")).ends_with('\n'); })) << "Xvfb did not start";
  const std::string display = fmt::format("DISPLAY=:{}", std::stoi(ReadFile(In("display"))));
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
  EXPECT_EQ(Process(GameCommand("-u DISPLAY")).Wait(), 1);
  EXPECT_THAT(ReadFile(In("errors")), testing::MatchesRegex("[^\n]*no display[^\n]*playtest[^\n]*\n"));
}

}  // namespace
