// `shot FILE`: the only line that draws.
#include <fstream>

#include "engine/render/window/offscreen.h"
#include "playtest/script.h"

PLAY_LINE(shot) {
  const std::filesystem::path file = driver.options.shotsFolder / words[0];
  if (!driver.IsRunning()) throw PlayError("the game is not running");
  if (driver.options.shotsFolder.empty()) return;
  const std::string png = driver.NewView()->Shot().EncodePng();
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw PlayError("cannot write " + file.string());
}
