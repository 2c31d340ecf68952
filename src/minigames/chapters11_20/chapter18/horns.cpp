#include "minigames/chapters11_20/chapter18/horns.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(RogButton_18_5, Component);
REGISTER_CLASS(RogController_18_5, MiniGameInputController);

void RogButton_18_5::Describe(ClassInfo<RogButton_18_5>& info) {
  info.Field("ID", &RogButton_18_5::ID)
      .Field("press", &RogButton_18_5::press)
      .Field("release", &RogButton_18_5::release);
}

void RogButton_18_5::Press() {
  if (press) press->SetActive(true);
  if (release) release->SetActive(false);
}

void RogButton_18_5::Release() {
  if (press) press->SetActive(false);
  if (release) release->SetActive(true);
}

void RogController_18_5::Describe(ClassInfo<RogController_18_5>& info) {
  info.Field("finalCombination", &RogController_18_5::finalCombination);
  info.Operation("Click", &RogController_18_5::Click).Operation("Finish", &RogController_18_5::Finish);
}

void RogController_18_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempRogButton = hit.Get<RogButton_18_5>();
  if (!tempRogButton) return;
  tempRogButton->Press();
  BlockAnimation("press");
}

void RogController_18_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempRogButton) return;
  const Ref<RogButton_18_5> horn = std::exchange(tempRogButton, nullptr);
  horn->Release();
  if (isClick) Click(horn->ID);
  UnblockAnimation("press");
}

void RogController_18_5::Click(int index) {
  Puzzle::React("rogClick");
  switch (finalCombination.Tap(index, TapSequence::OnWrong::RestartWithIt)) {
    case TapSequence::Verdict::Right:
      return;
    case TapSequence::Verdict::Complete:
      Finish();
      ReportCompleted();
      return;
    case TapSequence::Verdict::Wrong:
      Log::Info("<color=red>Error</color>");
  }
}

void RogController_18_5::Finish() {
  Log::Info("<color=green> Finished </color>");
  Puzzle::Finish();
  finished = true;
}

void RogController_18_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
