/*
 * Makes an eye blink at its own random rhythm. Two pictures shown together are the open eye; a
 * blink hides them one after the other, waits, and brings them back in reverse order.
 */
#include "minigames/chapters11_20/chapter19/eyes.h"

#include "engine/assets/describe.h"

namespace {
constexpr float kFirstBlinkAfter = 5;
constexpr float kShortestBeat = 4, kLongestBeat = 10;
constexpr float kLongestShut = 4;
}  // namespace

REGISTER_CLASS(EyeAnim_19_4, Component);

void EyeAnim_19_4::Describe(ClassInfo<EyeAnim_19_4>& info) {
  info.Field("eyeSprites", &EyeAnim_19_4::eyeSprites)
      .Field("timeBetweenSpriteSwitch", &EyeAnim_19_4::timeBetweenSpriteSwitch);
  info.Operation("StartBlinkCor", &EyeAnim_19_4::StartBlinkCor);
}

void EyeAnim_19_4::Validate() {
  // The first two pictures are used by index without further checks.
  if (eyeSprites.size() < 2) throw ContentError("an eye needs two pictures");
}

void EyeAnim_19_4::OnStart() {
  const float first = Rng().Range(0.0f, kFirstBlinkAfter);
  const float beat = Rng().Range(kShortestBeat, kLongestBeat);
  // Both times are drawn once per eye: a first blink after 2 and a beat of 6 gives blinks at 2, 8
  // and 14.
  CallEvery("StartBlinkCor", first, beat, &EyeAnim_19_4::StartBlinkCor);
}

// A blink stopped by OnDisable may leave pictures hidden, so the eye opens again here.
void EyeAnim_19_4::OnEnable() {
  eyeSprites[0]->SetActive(true);
  eyeSprites[1]->SetActive(true);
}

void EyeAnim_19_4::OnDisable() { tempCor.Stop(); }

void EyeAnim_19_4::StartBlinkCor() {
  if (object->IsActive()) tempCor = Run(Blink());
}

Routine EyeAnim_19_4::Blink() {
  eyeSprites[1]->SetActive(false);
  co_await Seconds(timeBetweenSpriteSwitch);
  eyeSprites[0]->SetActive(false);
  co_await Seconds(Rng().Range(0.0f, kLongestShut));
  eyeSprites[0]->SetActive(true);
  co_await Seconds(timeBetweenSpriteSwitch);
  eyeSprites[1]->SetActive(true);
}
