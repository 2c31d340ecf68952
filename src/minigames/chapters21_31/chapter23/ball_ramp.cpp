/*
 * Turns the wheels while a button is held, and tests on each frame whether the ball has come
 * within reach of the end mark. Pressed notes the button in controlButton, Holding turns the
 * wheels for as long as that is set, and LetGo undoes what Pressed did and empties it. canClick
 * stays true until Finish, and it gates new presses as well as the frame test.
 */
#include "minigames/chapters21_31/chapter23/ball_ramp.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
// Measured in the local space that the ball and the end mark share, not in world units.
constexpr float kReach = 0.2f;

/// How much faster than the base speed each wheel turns, by its place in the list; the first turns the other way.
float SpeedFactor(size_t index) {
  // With the default rotationSpeed of 70 and the right button, the first wheel turns at -70
  // degrees a second, the next two at 182 and any later ones at 198.8; the left button flips every
  // sign.
  if (index == 0) return -1;
  return index <= 2 ? 2.6f : 2.84f;
}
}  // namespace

REGISTER_CLASS(Button_23_2, Component);
REGISTER_CLASS(PuzzleController_23_2, MiniGameInputController);

void Button_23_2::Describe(ClassInfo<Button_23_2>& info) {
  info.Field("pressObj", &Button_23_2::pressObj).Field("left", &Button_23_2::left);
  info.Operation("SetPress", &Button_23_2::SetPress);
}

void Button_23_2::SetPress(bool pressed) { pressObj->object->SetActive(!pressed); }

void PuzzleController_23_2::Describe(ClassInfo<PuzzleController_23_2>& info) {
  info.Field("rotationSpeed", &PuzzleController_23_2::rotationSpeed)
      .Field("movingObjects", &PuzzleController_23_2::movingObjects)
      .Field("ball", &PuzzleController_23_2::ball)
      .Field("endPos", &PuzzleController_23_2::endPos)
      .Field("controlButton", &PuzzleController_23_2::controlButton)
      .Field("canClick", &PuzzleController_23_2::canClick);
}

void PuzzleController_23_2::Validate() {
  if (movingObjects.empty()) throw ContentError("it takes at least one moving part");
  if (!ball || !endPos) throw ContentError("it takes a ball and an end mark");
  // OnFrame compares local positions, which mean the same place only under one parent.
  if (ball->object->Parent() != endPos->Parent()) throw ContentError("the ball and the end mark share a parent");
}

void PuzzleController_23_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  controlButton = hit.Get<Button_23_2>();
  if (!controlButton) return;
  Puzzle::SetVolume(SoundItem::Desert_10_4_Rotate_small_loop, 1);
  BlockAnimation("press");
  controlButton->SetPress(true);
}

void PuzzleController_23_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!controlButton) return;
  const float sign = controlButton->left ? -1 : 1;
  for (size_t i = 0; i < movingObjects.size(); ++i) {
    const float speed = sign * SpeedFactor(i) * rotationSpeed;
    movingObjects[i]->SetAngles(Vec3(0, 0, movingObjects[i]->Angle() + speed * Clock::Delta()));
  }
}

void PuzzleController_23_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  LetGo();
}

void PuzzleController_23_2::LetGo() {
  // Finish and Released both come here; whichever is second finds no button, so the press
  // animation is unblocked once for each block.
  if (!controlButton) return;
  Puzzle::SetVolume(SoundItem::Desert_10_4_Rotate_small_loop, 0);
  UnblockAnimation("press");
  controlButton->SetPress(false);
  controlButton = {};
}

void PuzzleController_23_2::OnFrame() {
  if (!canClick) return;
  if (Distance2D(ball->object->LocalPosition(), endPos->LocalPosition()) < kReach) Finish();
  // canClick is read again because Finish may just have cleared it and silenced this loop, which
  // would otherwise start up again. The volume follows the ball's speed up to 1: a speed of 0.4
  // gives 0.4, a speed of 3 gives 1.
  if (canClick) Puzzle::SetVolume(SoundItem::Desert_10_5_Loop_Line, std::min(glm::length(ball->velocity), 1.0f));
}

void PuzzleController_23_2::Finish() {
  canClick = false;
  Puzzle::SetVolume(SoundItem::Desert_10_5_Loop_Line, 0);
  // The finish hides the controller, so a button still held would never hear its release.
  LetGo();
  Log::Debug("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void PuzzleController_23_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
