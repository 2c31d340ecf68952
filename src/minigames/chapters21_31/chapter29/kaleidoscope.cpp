/*
 * Lets the finger turn a kaleidoscope ring and clicks it into the nearest tenth of a turn on
 * release. A press picks the ring and starts both the turn and its hum, holding moves them on, and
 * the release runs a short routine that snaps the ring. The handlers share tempRotate, the ring in
 * hand, and canClick, which shuts them off while the routine runs. No arrangement of the rings
 * ends the level; that takes a skip or the Finish operation.
 */
#include "minigames/chapters21_31/chapter29/kaleidoscope.h"

#include <array>
#include <cmath>

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr double kSnapSeconds = 0.1;
/// The places are counted in tenths of a turn, whatever the angle that a ring clicks on by.
constexpr float kPlaceDivisor = 36;
/// The hum is as loud as a fifth of the degrees of one step's turn.
constexpr float kDegreesPerVolume = 5;
// Indexed by a ring's ID, so a change of order swaps the rings' hums.
constexpr std::array kHums = {SoundItem::Desert_10_4_Rotate_outer_loop, SoundItem::Desert_10_4_Rotate_small_loop,
                              SoundItem::Minigame_16_5_1_KeyPart_Rotate_Loop};
}  // namespace

REGISTER_CLASS(Kaleidoskop_Rotate_29_2, Component);
REGISTER_CLASS(Kaleidoskop_Controller_29_2, MiniGameInputController);

void Kaleidoskop_Rotate_29_2::Describe(ClassInfo<Kaleidoskop_Rotate_29_2>& info) {
  info.Field("ID", &Kaleidoskop_Rotate_29_2::ID);
}

void Kaleidoskop_Controller_29_2::Describe(ClassInfo<Kaleidoskop_Controller_29_2>& info) {
  info.Field("finished", &Kaleidoskop_Controller_29_2::finished)
      .Field("degreesPerSecond", &Kaleidoskop_Controller_29_2::degreesPerSecond)
      .Field("canClick", &Kaleidoskop_Controller_29_2::canClick);
  info.Operation("CheckFinish", &Kaleidoskop_Controller_29_2::CheckFinish)
      .Operation("Finish", &Kaleidoskop_Controller_29_2::Finish);
}

void Kaleidoskop_Controller_29_2::Validate() {
  if (degreesPerSecond <= 0) throw ContentError("a ring's places lie some degrees apart");
}

void Kaleidoskop_Controller_29_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !canClick) return;
  tempRotate = hit.Get<Kaleidoskop_Rotate_29_2>();
  if (!tempRotate) return;
  BlockAnimation("press");
  Puzzle::React("kaleidoskopPress");
  turn.Begin(tempRotate->object, position);
  hum.reset();
  // The ID comes from content, so it is checked before it indexes the table. A ring with any other
  // number turns without a hum, as the last one was just reset.
  if (tempRotate->ID >= 0 && tempRotate->ID < std::ssize(kHums)) {
    hum.emplace(kHums[tempRotate->ID], kDegreesPerVolume);
    hum->Begin(tempRotate->object->Rotation());
  }
}

void Kaleidoskop_Controller_29_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !canClick || !tempRotate) return;
  // The hum gets the ring's angle just before and just after the finger turns it, so the order of
  // these three lines matters.
  if (hum) hum->Begin(tempRotate->object->Rotation());
  turn.Follow(position);
  if (hum) hum->Follow(tempRotate->object->Rotation());
}

void Kaleidoskop_Controller_29_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !canClick) return;
  // Taking the ring out of tempRotate at once means that later holds cannot turn it while it
  // snaps.
  if (const Ref<Kaleidoskop_Rotate_29_2> ring = std::exchange(tempRotate, nullptr)) {
    UnblockAnimation("press");
    Puzzle::React("kaleidoskopRelease");
    // A ring let go at 100 degrees gives 100 / 36 = 2.78, so index 3, and at the default step it
    // comes to rest at 108.
    const int index = static_cast<int>(std::nearbyint(WrapAngle(ring->object->Angle()) / kPlaceDivisor));
    Run(ReturnToPos(ring, index));
  }
  // Silences every hum, not just that of the ring in hand, and does so even when no ring was held.
  for (const SoundItem loop : kHums) Puzzle::SetVolume(loop, 0);
}

Routine Kaleidoskop_Controller_29_2::ReturnToPos(Ref<Kaleidoskop_Rotate_29_2> returnPiece, int index) {
  canClick = false;
  const float to = degreesPerSecond * static_cast<float>(index);
  co_await BusyWith("Rotate", Moves::TurnTo(returnPiece->object, to, kSnapSeconds));
  canClick = true;
}

void Kaleidoskop_Controller_29_2::Finish() {
  finished = true;
  Puzzle::Finish();
}

void Kaleidoskop_Controller_29_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
