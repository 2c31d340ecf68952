/*
 * Turns rings every frame until their buttons stop them, and finishes once none turns and their
 * angles nearly agree. A press holds a button and a click's release switches it; OnFrame then
 * moves or spares ring k by the state of button k. Each switch also updates the rumble and tests
 * for the end. Winning and skipping share Finish, which aligns the rings and sets the flag that
 * stops movement and input.
 */
#include "minigames/chapters01_10/chapter01/sun_rings.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"

namespace {
/// Degrees from the mean angle.
constexpr float kTolerance = 12;
}  // namespace

REGISTER_CLASS(RingButton1_1, Component);
REGISTER_CLASS(RingMinigame_1_1, MiniGameInputController);
REGISTER_CLASS(BlowgunController, Component);

void RingButton1_1::Describe(ClassInfo<RingButton1_1>& info) {
  info.Field("on", &RingButton1_1::on).Field("off", &RingButton1_1::off).Field("toggle", &RingButton1_1::toggle);
}

void RingButton1_1::Click() {
  toggle = !toggle;
  on->SetActive(toggle);
  off->SetActive(!toggle);
}

void RingMinigame_1_1::Describe(ClassInfo<RingMinigame_1_1>& info) {
  info.Field("ringButtons", &RingMinigame_1_1::ringButtons)
      .Field("rings", &RingMinigame_1_1::rings)
      .Field("rotateSpeed", &RingMinigame_1_1::rotateSpeed);
}

void RingMinigame_1_1::Validate() {
  if (rings.empty() || rings.size() != ringButtons.size()) throw ContentError("it takes one button for each ring");
}

void RingMinigame_1_1::OnStart() { ReportStarted("gow_puzzle_1_1"); }

void RingMinigame_1_1::OnFrame() {
  if (!finished) MoveRings();
}

void RingMinigame_1_1::MoveRings() const {
  for (size_t k = 0; k < rings.size(); ++k) {
    if (!ringButtons[k]->isActive()) continue;
    rings[k]->SetLocalAngles(rings[k]->LocalAngles() + (k % 2 == 0 ? rotateSpeed : -rotateSpeed));
  }
}

void RingMinigame_1_1::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished) tempRing.Take(hitObject, *this);
}

void RingMinigame_1_1::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // LetGo runs on every release, so a drag gives up the button without switching it.
  if (const auto button = tempRing.LetGo(); button && isClick && !finished) Switch(button);
}

void RingMinigame_1_1::Switch(Ref<RingButton1_1> button) {
  // Counts before the click, while the checks after it count the new state. With three of three
  // turning, this raises EnableSound, and CheckIfAnyEnabled raises it again for the two left.
  CheckSoundEnable();
  button->Click();
  CheckIfAnyEnabled();
  CheckSoundDisable();
  Puzzle::React("rotateClick");
  CheckFinish();
}

void RingMinigame_1_1::CheckSoundEnable() const {
  if (TurningCount() == rings.size()) Puzzle::React("EnableSound");
}

void RingMinigame_1_1::CheckIfAnyEnabled() const {
  if (TurningCount() > 0) Puzzle::React("EnableSound");
}

void RingMinigame_1_1::CheckSoundDisable() const {
  if (TurningCount() == 0) Puzzle::React("DisableSound");
}

size_t RingMinigame_1_1::TurningCount() const {
  return std::ranges::count_if(ringButtons, [](Ref<RingButton1_1> button) { return button->isActive(); });
}

// Stopped rings at 170, 180 and 190 have a mean of 180 and are at most 10 off, so they pass; 160,
// 180 and 200 fail at 20. Exactly 12 still passes. Validate refuses an empty list, so the division
// never meets zero.
void RingMinigame_1_1::CheckFinish() {
  if (TurningCount() > 0) return;
  float sum = 0;
  for (const auto ring : rings) sum += ring->LocalAngle();
  const float mean = sum / rings.size();
  for (const auto ring : rings) {
    if (std::abs(ring->LocalAngle() - mean) > kTolerance) return;
  }
  ReportCompleted();
  Finish();
}

void RingMinigame_1_1::Finish() {
  Puzzle::React("DisableSound");
  // The tolerance lets rings rest slightly apart, so the others take the first one's angles. After
  // a skip they may be anywhere.
  for (const auto ring : rings) ring->SetAngles(rings.front()->Angles());
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
  finished = true;
}

void RingMinigame_1_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void BlowgunController::Describe(ClassInfo<BlowgunController>& info) {
  info.Operation("Fire", &BlowgunController::Fire);
}

void BlowgunController::Fire() { ReactionController::instance->hint.Raise("blowgun_shoot", CompletionType::Normal); }
