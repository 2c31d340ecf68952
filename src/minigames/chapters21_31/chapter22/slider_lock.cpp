/*
 * Steps bolts through a shared list of heights and opens the lock when their indices match. A tap
 * only changes CURRENT_POSITION, by way of NextPosition, and the win check follows at once on the
 * indices. The visible motion is separate: each bolt reads its index in OnFrame and eases towards
 * that height. Bolts find the list and the speed through the lock's static instance.
 */
#include "minigames/chapters21_31/chapter22/slider_lock.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "minigames/framework/mechanics/cycle.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(SliderObject, Component);
REGISTER_CLASS(Slider_MG, MiniGameInputController);

void SliderObject::Describe(ClassInfo<SliderObject>& info) {
  info.Field("FINISH_INDEX", &SliderObject::FINISH_INDEX).Field("CURRENT_POSITION", &SliderObject::CURRENT_POSITION);
}

void SliderObject::OnFrame() {
  const Ref<Slider_MG> lock = Slider_MG::instance;
  if (!lock) return;
  const Vec3 stop = lock->positions[CURRENT_POSITION]->Position();
  const Vec3 from = object->Position();
  const Vec3 target{from.x, stop.y, stop.z};
  // Covers a share of the remaining gap, so the bolt slows as it nears: at speed 8 and a frame of
  // 0.02 seconds the share is 0.16, and a gap of 1 shrinks to 0.84, then to about 0.71. The target
  // has the bolt's own x, so it never shifts sideways.
  object->SetPosition(Lerp(from, target, lock->SLIDER_MOVE_SPEED * Clock::Delta()));
}

int SliderObject::NextPosition() {
  CURRENT_POSITION = Cycle::Next(CURRENT_POSITION, static_cast<int>(Slider_MG::instance->positions.size()));
  return CURRENT_POSITION;
}

void Slider_MG::Describe(ClassInfo<Slider_MG>& info) {
  info.Field("positions", &Slider_MG::positions)
      .Field("sliders", &Slider_MG::sliders)
      .Field("SLIDER_MOVE_SPEED", &Slider_MG::SLIDER_MOVE_SPEED)
      .Field("normalObj", &Slider_MG::normalObj)
      .Field("skipObj", &Slider_MG::skipObj);
}

void Slider_MG::Validate() {
  if (positions.empty()) throw ContentError("the bolts need one height at least");
  for (const Ref<SliderObject> slider : sliders) {
    const int count = static_cast<int>(positions.size());
    // OnFrame indexes positions without a check of its own. CURRENT_POSITION is 1 unless set, so
    // with a single height a bolt left at that value is refused.
    if (slider->FINISH_INDEX < 0 || slider->FINISH_INDEX >= count || slider->CURRENT_POSITION < 0 ||
        slider->CURRENT_POSITION >= count) {
      throw ContentError("a bolt starts and belongs at one of the heights");
    }
  }
}

void Slider_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  const Ref<SliderObject> slider = hit.Get<SliderObject>();
  if (finished || !slider) return;
  Puzzle::React("pieceClick");
  slider->NextPosition();
  // The lock can open before the bolt has arrived, since the glide plays no part in the check.
  CheckIfFinished();
}

void Slider_MG::CheckIfFinished() {
  if (Cycle::AllOnTarget(sliders, &SliderObject::CURRENT_POSITION, &SliderObject::FINISH_INDEX)) Finish();
}

void Slider_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish();
}

void Slider_MG::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}
