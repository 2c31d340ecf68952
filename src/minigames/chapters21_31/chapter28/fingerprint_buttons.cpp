#include "minigames/chapters21_31/chapter28/fingerprint_buttons.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/cycle.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kLooks = 3;
}  // namespace

REGISTER_CLASS(Button_28_1, Component);
REGISTER_CLASS(ButtonController_28_1, MiniGameInputController);

void Button_28_1::Describe(ClassInfo<Button_28_1>& info) {
  info.Field("colors", &Button_28_1::colors)
      .Field("currentIndex", &Button_28_1::currentIndex)
      .Field("finishIndex", &Button_28_1::finishIndex);
}

void Button_28_1::Validate() {
  if (colors.size() < 2) throw ContentError("a fingerprint button has two lit looks");
  if (currentIndex < 0 || currentIndex >= kLooks || finishIndex < 0 || finishIndex >= kLooks)
    throw ContentError("a fingerprint button's looks are 0 to 2");
}

void Button_28_1::Switch() {
  Puzzle::SetAllActive(colors, false);
  if (currentIndex == kLooks - 1) {
    currentIndex = 0;
    return;
  }
  colors[currentIndex]->SetActive(true);
  currentIndex = Cycle::Next(currentIndex, kLooks);
}

void ButtonController_28_1::Describe(ClassInfo<ButtonController_28_1>& info) {
  info.Field("allButtons", &ButtonController_28_1::allButtons)
      .Field("canClick", &ButtonController_28_1::canClick)
      .Field("normalObj", &ButtonController_28_1::normalObj)
      .Field("skipObj", &ButtonController_28_1::skipObj);
}

void ButtonController_28_1::Validate() {
  if (allButtons.empty()) throw ContentError("the panel needs its buttons");
  if (!normalObj || !skipObj) throw ContentError("the panel needs its normalObj and skipObj");
}

void ButtonController_28_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentButton = hit.Get<Button_28_1>();
  if (!currentButton) return;
  Puzzle::React("fingerPrintSwitch");
  currentButton->Switch();
  if (GameCompleted()) Finish();
}

bool ButtonController_28_1::GameCompleted() const {
  return Cycle::AllOnTarget(allButtons, &Button_28_1::currentIndex, &Button_28_1::finishIndex);
}

void ButtonController_28_1::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void ButtonController_28_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}
