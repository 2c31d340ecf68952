/*
 * Runs a lock of ten-digit wheels and a lid that moves between two places. A press changes only
 * indices and puts the digit after the new one in waiting above; OnFrame then eases the lid, the
 * current digit and the outgoing digit towards their places. It also compares the indices each
 * frame and finishes the lock once all of them match.
 */
#include "minigames/chapters21_31/chapter24/rolling_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

REGISTER_CLASS(Keypad_24_3_MG, MiniGameInputController);

void KeyNumber::Describe(ClassInfo<KeyNumber>& info) {
  info.Field("currentIndex", &KeyNumber::currentIndex)
      .Field("finishIndex", &KeyNumber::finishIndex)
      .Field("numbers", &KeyNumber::numbers)
      .Field("upperPos", &KeyNumber::upperPos)
      .Field("normalPos", &KeyNumber::normalPos)
      .Field("lowerPos", &KeyNumber::lowerPos);
}

void KeyNumber::Next() {
  // The outgoing digit is noted before the index moves on, so that OnFrame can slide it down. From
  // 9 the index wraps to 0.
  previousNumber = numbers[currentIndex];
  currentIndex = NextIndex();
}

void Keypad_24_3_MG::Describe(ClassInfo<Keypad_24_3_MG>& info) {
  info.Field("keynumbers", &Keypad_24_3_MG::keynumbers)
      .Field("buttons", &Keypad_24_3_MG::buttons)
      .Field("poklopac", &Keypad_24_3_MG::poklopac)
      .Field("poklopacPos", &Keypad_24_3_MG::poklopacPos)
      .Field("changeSpeed", &Keypad_24_3_MG::changeSpeed)
      .Field("cooldown", &Keypad_24_3_MG::cooldown);
}

void Keypad_24_3_MG::Validate() {
  if (buttons.size() != keynumbers.size()) throw ContentError("each wheel needs its button");
  for (const KeyNumber& wheel : keynumbers) {
    // NextIndex wraps at 10, so a shorter list would be read past its end.
    if (wheel.numbers.size() != 10) throw ContentError("a wheel carries the ten digits");
    if (wheel.currentIndex < 0 || wheel.currentIndex > 9 || wheel.finishIndex < 0 || wheel.finishIndex > 9)
      throw ContentError("a wheel's digits are 0 to 9");
    if (!wheel.upperPos || !wheel.normalPos || !wheel.lowerPos) throw ContentError("a wheel needs its three places");
  }
  if (!poklopac || poklopacPos.size() != 2) throw ContentError("the lid needs its two places");
}

void Keypad_24_3_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (Clock::Now() < _cooldown || finished) return;
  // Set before the hit is looked at, so a press that meets nothing also starts the wait.
  _cooldown = Clock::Now() + cooldown;
  const Ref<SceneObject> pressed = hit.Object();
  if (!pressed) return;
  if (const auto button = std::ranges::find(buttons, pressed); button != buttons.end()) {
    // A button and its wheel share the same index in their two lists.
    const int index = static_cast<int>(button - buttons.begin());
    keynumbers[index].Next();
    Puzzle::React("keypadClick");
    UpdateNumberPositions(index);
  } else if (pressed == poklopac) {
    Puzzle::React("keypadSlide");
    // Flips between 0 and 1; the lid itself moves in OnFrame.
    currentPoklopacPos = 1 - currentPoklopacPos;
  }
}

void Keypad_24_3_MG::UpdateNumberPositions(int index) {
  const KeyNumber& wheel = keynumbers[index];
  // Rolling from 3 to 4 puts 5 at the top, ready for the next roll. It jumps there without a
  // glide.
  wheel.numbers[wheel.NextIndex()]->SetPosition(wheel.upperPos->Position());
}

void Keypad_24_3_MG::Smooth(const Ref<SceneObject>& piece, const Ref<SceneObject>& to) const {
  // Covers a share of the remaining way, so the piece slows as it nears. At a speed of 8 and 60
  // frames a second that is about 0.13 a frame; the clamp stops a frame longer than 0.125 seconds
  // from overshooting.
  piece->SetPosition(Lerp(piece->Position(), to->Position(), Clamp01(changeSpeed * Clock::Delta())));
}

void Keypad_24_3_MG::OnFrame() {
  Smooth(poklopac, poklopacPos[currentPoklopacPos]);
  for (const KeyNumber& wheel : keynumbers) {
    Smooth(wheel.numbers[wheel.currentIndex], wheel.normalPos);
    // Empty until the wheel has rolled once.
    if (wheel.previousNumber) Smooth(wheel.previousNumber, wheel.lowerPos);
  }
  // The indices decide, so the lock can finish while the last digit is still sliding in. The flag
  // keeps Finish from being called again on later frames.
  if (!finished && IsFinished()) Finish();
}

bool Keypad_24_3_MG::IsFinished() const {
  return std::ranges::all_of(keynumbers, [](const KeyNumber& wheel) { return wheel.IsFinished(); });
}

void Keypad_24_3_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void Keypad_24_3_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }
