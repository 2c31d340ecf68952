// `shot FILE`: the only line that draws.
#include <fstream>
#include <future>

#include "engine/render/window/offscreen.h"
#include "playtest/script.h"

PLAY_LINE(shot) {
  const std::filesystem::path file = driver.options.shotsFolder / words[0];
  if (!driver.IsRunning()) throw PlayError("the game is not running");
  // Without a folder for shots nothing is drawn, but a missing file name or a game that is not
  // running has already been reported.
  if (driver.options.shotsFolder.empty()) return;
  std::filesystem::create_directories(file.parent_path());
  std::unique_ptr<Offscreen> view = driver.NewView();
  Bitmap shot = view->Shot();
  // The picture is taken before this point; only encoding, writing and the wait for the view to
  // close happen on the other thread.
  driver.FinishAside(std::async(
      std::launch::async, [shot = std::move(shot), file, closing = Offscreen::CloseAside(std::move(view))]() mutable {
        const std::string png = shot.EncodePng();
        // The flush makes a failed write show in the stream's state before it is tested.
        if (!(std::ofstream(file, std::ios::binary) << png << std::flush))
          throw PlayError("cannot write " + file.string());
        closing.get();
      }));
}
