/*
 * Sends posts from height to height and ends the puzzle when their indices are right. A click
 * advances currentIndex at once and sets a target, and OnFrame glides the post there over the
 * following frames. The solved check reads the indices, so it can succeed while a post is still on
 * its way. SetOff blocks animation on the controller, and arrival unblocks it. A win and a skip
 * share Finish, which sinks the second post after a delay.
 */
#include "minigames/chapters11_20/chapter16/jars.h"

#include "engine/assets/describe.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// Where the second post ends, below all its heights.
constexpr float kSunkHeight = -1.45f;
/// Longer than the zone takes to close by itself once solved, so that the sinking post is seen.
constexpr float kClosingBlockSeconds = 2;
// At the default moveSpeed of 7 the post clicked last can cover up to 7 units to its height in
// this time, before the second post sinks.
constexpr float kSinkDelaySeconds = 1;
}  // namespace

REGISTER_CLASS(StuboviStub_16_3, Component);
REGISTER_CLASS(StuboviController_16_3, MiniGameInputController);

void StuboviStub_16_3::Describe(ClassInfo<StuboviStub_16_3>& info) {
  info.Field("instance", &StuboviStub_16_3::instance)
      .Field("yPositions", &StuboviStub_16_3::yPositions)
      .Field("currentIndex", &StuboviStub_16_3::currentIndex)
      .Field("finalIndex", &StuboviStub_16_3::finalIndex)
      .Field("moveSpeed", &StuboviStub_16_3::moveSpeed);
}

void StuboviStub_16_3::Validate() {
  if (!instance) throw ContentError("a post needs the controller that it keeps busy");
  const int count = static_cast<int>(yPositions.size());
  // With no heights count is 0 and no index passes, so this refuses an empty yPositions too.
  if (currentIndex < 0 || currentIndex >= count || finalIndex < 0 || finalIndex >= count) {
    throw ContentError("a post starts and ends at one of its heights");
  }
}

void StuboviStub_16_3::SetOff(float height) {
  const Vec3 here = object->LocalPosition();
  tempMovePos = {here.x, height, here.z};
  moving = true;
  instance->BlockAnimation("MoveToNextPosition");
}

void StuboviStub_16_3::MoveToNextPosition() {
  moving = true;
  ++currentIndex;
  Puzzle::React("StubMove");
  // With three heights, a click at index 2 makes 3, which wraps to 0.
  if (currentIndex >= std::ssize(yPositions)) currentIndex = 0;
  SetOff(yPositions[currentIndex]);
}

// Sets the target alone; currentIndex stays as it was, since a skip ends the puzzle without
// CheckFinished.
void StuboviStub_16_3::GoToSkipPos() { SetOff(yPositions[finalIndex]); }

void StuboviStub_16_3::GoToFinalPos() { SetOff(kSunkHeight); }

void StuboviStub_16_3::OnFrame() {
  if (!moving) return;
  // Scaled by the frame's time, so the speed does not hang on the frame rate: at 60 frames a
  // second a step is about 0.117 units.
  const Vec3 at = MoveTowards(object->LocalPosition(), tempMovePos, moveSpeed * Clock::Delta());
  object->SetLocalPosition(at);
  // The limit is a squared distance: the post has arrived once it is within 0.00001 units.
  if (SquaredLength(at - tempMovePos) >= 1e-10f) return;
  moving = false;
  instance->UnblockAnimation("MoveToNextPosition");
}

void StuboviController_16_3::Describe(ClassInfo<StuboviController_16_3>& info) {
  info.Field("stubovi", &StuboviController_16_3::stubovi);
}

void StuboviController_16_3::Validate() {
  if (stubovi.size() < 2) throw ContentError("it takes two posts at least, the second of which sinks at the end");
}

void StuboviController_16_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempStuboviStub = hit.Get<StuboviStub_16_3>();
  if (tempStuboviStub) BlockAnimation("press");
}

void StuboviController_16_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempStuboviStub) return;
  if (isClick) {
    tempStuboviStub->MoveToNextPosition();
    CheckFinished();
  }
  UnblockAnimation("press");
}

void StuboviController_16_3::CheckFinished() {
  if (!std::ranges::all_of(stubovi, [](Ref<StuboviStub_16_3> post) { return post->isOnRightPosition(); })) return;
  ReportCompleted();
  Finish();
}

void StuboviController_16_3::Finish() {
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(kClosingBlockSeconds);
  // The sinking starts one second into the two for which closing is blocked, which leaves a second
  // of it in view.
  CallAfter("FinishInvoke", kSinkDelaySeconds, &StuboviController_16_3::FinishInvoke);
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green> Finished! </color>");
}

// Index 1 exists because Validate demands two posts.
void StuboviController_16_3::FinishInvoke() { stubovi[1]->GoToFinalPos(); }

void StuboviController_16_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::React("StubMove");
  for (const Ref<StuboviStub_16_3> post : stubovi) post->GoToSkipPos();
  Finish();
}
