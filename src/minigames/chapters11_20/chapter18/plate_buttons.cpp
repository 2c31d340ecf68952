#include "minigames/chapters11_20/chapter18/plate_buttons.h"

#include "engine/assets/describe.h"
#include "engine/core/random.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/effects/fade_in_out.h"

REGISTER_CLASS(ButtonClick_18_1, Component);
REGISTER_CLASS(ButtonController_18_1, MiniGameInputController);
REGISTER_CLASS(GoldPlates_18_1, Component);

void ButtonClick_18_1::Describe(ClassInfo<ButtonClick_18_1>& info) {
  info.Field("ID", &ButtonClick_18_1::ID).Field("on", &ButtonClick_18_1::on).Field("off", &ButtonClick_18_1::off);
}

void ButtonController_18_1::Describe(ClassInfo<ButtonController_18_1>& info) {
  info.Field("finalCombination", &ButtonController_18_1::finalCombination)
      .Field("isLeft", &ButtonController_18_1::isLeft);
  info.Operation("Click", &ButtonController_18_1::Click).Operation("Finish", &ButtonController_18_1::Finish);
}

void ButtonController_18_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempButtonClick = hit.Get<ButtonClick_18_1>();
  if (!tempButtonClick) return;
  Light(true);
  BlockAnimation("press");
}

void ButtonController_18_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempButtonClick) return;
  if (isClick) Click(tempButtonClick->ID);
  Light(false);
  UnblockAnimation("press");
  tempButtonClick = nullptr;
}

void ButtonController_18_1::Light(bool pressed) {
  if (tempButtonClick->on) tempButtonClick->on->SetActive(pressed);
  if (tempButtonClick->off) tempButtonClick->off->SetActive(!pressed);
}

void ButtonController_18_1::Click(int index) {
  PlayRandomSound();
  switch (finalCombination.Tap(index, TapSequence::OnWrong::RestartWithIt)) {
    case TapSequence::Verdict::Right:
      return;
    case TapSequence::Verdict::Complete:
      Finish();
      ReportCompleted();
      return;
    case TapSequence::Verdict::Wrong:
      Log::Info("<color=red>Error</color>");
      // A wrong press of the order's first button begins it anew, and says nothing more.
      if (finalCombination.Matched() == 0) Puzzle::React("minigameClickBad");
  }
}

void ButtonController_18_1::PlayRandomSound() {
  static const char* const kSounds[] = {"minigameClickGood1", "minigameClickGood2", "minigameClickGood3"};
  Puzzle::React(kSounds[Rng().Range(0, 3)]);
}

void ButtonController_18_1::Finish() {
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
  finished = true;
}

void ButtonController_18_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void GoldPlates_18_1::Describe(ClassInfo<GoldPlates_18_1>& info) {
  info.Field("sprites", &GoldPlates_18_1::sprites);
  info.Operation("FadeSprites", &GoldPlates_18_1::FadeSprites);
}

void GoldPlates_18_1::OnFrame() {
  if (line.Arrived()) FadeSprites();
}

void GoldPlates_18_1::FadeSprites() {
  for (const auto sprite : sprites) sprite->FadeOutSprite();
}
