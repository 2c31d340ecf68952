/*
 * Records presses on two kinds of button and finishes the puzzle when the latest ones match a
 * stored sequence. The controller pushes the hit button aside and remembers it until the release
 * lets it go, and each such press adds one entry. A match finishes after a short delay through a
 * scheduled call, which a skip cancels.
 */
#include "minigames/chapters21_31/chapter25/fish_buttons.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr size_t kSequenceLength = 16;
constexpr float kPushed = 0.25f;
constexpr double kFinishSeconds = 0.1;
}  // namespace

REGISTER_CLASS(FishButton_25_4, Component);
REGISTER_CLASS(FishButtonController_25_4, MiniGameInputController);

void FishButton_25_4::Describe(ClassInfo<FishButton_25_4>& info) {
  info.Field("startPosition", &FishButton_25_4::startPosition).Field("blue", &FishButton_25_4::blue);
}

void FishButton_25_4::Validate() {
  if (!startPosition) throw ContentError("a fish button needs its startPosition");
}

void FishButton_25_4::Press() {
  // Placed from startPosition, not from where the button is now, so repeated presses do not add
  // up: a rest at x 2 gives 2.25 each time.
  object->SetPosition(startPosition->Position() + Vec3(kPushed, 0, 0));
  ShowLit(true);
}

void FishButton_25_4::Release() {
  object->SetPosition(startPosition->Position());
  ShowLit(false);
}

void FishButton_25_4::ShowLit(bool lit) {
  if (const auto look = object->Find("Lit")) look->SetActive(lit);
}

void FishButtonController_25_4::Describe(ClassInfo<FishButtonController_25_4>& info) {
  info.Field("finalCombination", &FishButtonController_25_4::finalCombination)
      .Field("combination", &FishButtonController_25_4::combination)
      .Field("canClick", &FishButtonController_25_4::canClick);
}

void FishButtonController_25_4::Validate() {
  if (finalCombination.size() != kSequenceLength) throw ContentError("the sequence has sixteen presses");
  if (std::ranges::any_of(finalCombination, [](int press) { return press != 0 && press != 1; }))
    throw ContentError("the sequence is of 0 for blue and 1 for the other colour");
}

void FishButtonController_25_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  currentButton = hit.Get<FishButton_25_4>();
  if (!currentButton) return;
  BlockAnimation("press");
  currentButton->Press();
  Puzzle::React("fishPress");
  combination.push_back(currentButton->blue ? 0 : 1);
  // Only the newest entries count, so a wrong start needs no reset: against a sequence of 0, 1 the
  // presses 1, 0, 1 would match. This length check also keeps the subtraction below from reaching
  // before the first press.
  if (combination.size() < finalCombination.size()) return;
  if (!std::equal(finalCombination.begin(), finalCombination.end(), combination.end() - finalCombination.size()))
    return;
  own = Puzzle::Current();
  CallAfter("Finish", kFinishSeconds, &FishButtonController_25_4::Finish);
}

void FishButtonController_25_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // The canClick flag is not asked here, so a button still held when the puzzle finishes springs
  // back as usual.
  if (currentButton) {
    Puzzle::React("fishRelease");
    currentButton->Release();
    currentButton = nullptr;
  }
  UnblockAnimation("press");
}

void FishButtonController_25_4::Finish() {
  canClick = false;
  if (own) {
    Puzzle::Finish(own);
  } else {
    Puzzle::Finish();
  }
  Log::Info("<color=green>Finished!</color>");
}

void FishButtonController_25_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // A skip in the moment before a won panel opens finishes it once.
  CancelCall("Finish");
  own = nullptr;
  Finish();
}
