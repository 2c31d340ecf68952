/*
 * Runs a game of two phases. At first, holding a direction button turns the side hand of that side
 * towards its limit, and an unfinished hand turns back when let go; half a second after both are
 * finished the lid goes and the central hand is enabled. From then on a press sets which way that
 * hand turns, and the bar fills while it is inside its window and drains while it is outside. The
 * controller steers through Moving and MovingRight and reads back Finished and InPosition, while
 * the hands turn themselves in their own frame steps.
 */
#include "minigames/chapters21_31/chapter26/hand_steering.h"

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kSecondPhaseAfter = 0.5;
constexpr float kWindowFrom = 45, kWindowTo = 80;
constexpr float kSwingLow = 8, kSwingHigh = 150;
float Frame() { return static_cast<float>(Clock::Delta()); }
/// Angles as the engine reports them, 0 to 360.
float AngleOf(const SceneObject& object) {
  const float angle = std::fmod(object.LocalAngle(), 360.0f);
  // fmod keeps the sign of its first argument, so -30 becomes 330, while 390 becomes 30. The
  // limits are compared as plain numbers, so a side hand's path must not cross 0.
  return angle < 0 ? angle + 360 : angle;
}
}  // namespace

REGISTER_CLASS(DirectionButton_26_3, Component);
REGISTER_CLASS(SideHand_26_3, Component);
REGISTER_CLASS(CentralHand_26_3, Component);
REGISTER_CLASS(HandController_26_3, MiniGameInputController);

void DirectionButton_26_3::Describe(ClassInfo<DirectionButton_26_3>& info) {
  info.Field("left", &DirectionButton_26_3::left).Field("defaultSprite", &DirectionButton_26_3::defaultSprite);
}

void SideHand_26_3::Describe(ClassInfo<SideHand_26_3>& info) {
  info.Field("Finished", &SideHand_26_3::Finished)
      .Field("Moving", &SideHand_26_3::Moving)
      .Field("upLimit", &SideHand_26_3::upLimit)
      .Field("moveSpeed", &SideHand_26_3::moveSpeed)
      .Field("left", &SideHand_26_3::left)
      .Field("limit", &SideHand_26_3::limit);
}

void SideHand_26_3::OnStart() {
  // The starting angle is where an unfinished hand returns to. The left hand moves out by falling
  // angles, the right hand by rising ones, so their comparisons are mirrored.
  downLimit = AngleOf(*object);
  side = left ? -1 : 1;
}

void SideHand_26_3::Move(float way) { object->Turn(moveSpeed * way * Frame()); }

void SideHand_26_3::OnFrame() {
  if (Finished) return;
  const float z = AngleOf(*object);
  // A left hand that starts at 300 with its limit at 240 is finished at 240 or less; from the next
  // frame on it stays where it is.
  if (left ? z <= limit : z >= limit) Finished = true;
  if (Moving) {
    // The angle is tested before the step, so the hand may pass upLimit by one frame's travel.
    // upLimit has to lie at limit or beyond it, or the hand can stop before it is finished.
    if (left ? z >= upLimit : z <= upLimit) Move(static_cast<float>(side));
  } else if (left ? z <= downLimit : z >= downLimit) {
    Move(static_cast<float>(-side));
  }
}

void CentralHand_26_3::Describe(ClassInfo<CentralHand_26_3>& info) {
  info.Field("MovingRight", &CentralHand_26_3::MovingRight)
      .Field("InPosition", &CentralHand_26_3::InPosition)
      .Field("moveSpeed", &CentralHand_26_3::moveSpeed)
      .Field("leftRightLimits", &CentralHand_26_3::leftRightLimits)
      .Field("evo", &CentralHand_26_3::evo);
}

void CentralHand_26_3::OnStart() {
  Log::Error("{}", evo);
  MovingRight = true;
}

void CentralHand_26_3::Move(float way) { object->Turn(moveSpeed * way * Frame()); }

void CentralHand_26_3::OnFrame() {
  const float z = AngleOf(*object);
  evo = z;
  InPosition = z > kWindowFrom && z < kWindowTo;
  // Between 8 and 150 the hand does not rest: it keeps its direction after the button is let go,
  // so it stays in the window only by presses to and fro.
  if (MovingRight && z > kSwingLow) Move(-1);
  if (!MovingRight && z < kSwingHigh) Move(1);
}

void HandController_26_3::Describe(ClassInfo<HandController_26_3>& info) {
  info.Field("leftHand", &HandController_26_3::leftHand)
      .Field("rightHand", &HandController_26_3::rightHand)
      .Field("centralHand", &HandController_26_3::centralHand)
      .Field("secondPhase", &HandController_26_3::secondPhase)
      .Field("lid", &HandController_26_3::lid)
      .Field("leftButton", &HandController_26_3::leftButton)
      .Field("rightButton", &HandController_26_3::rightButton)
      .Field("bar", &HandController_26_3::bar)
      .Field("fillSpeed", &HandController_26_3::fillSpeed)
      .Field("zeroFill", &HandController_26_3::zeroFill)
      .Field("maxFill", &HandController_26_3::maxFill)
      .Field("canClick", &HandController_26_3::canClick);
}

void HandController_26_3::Validate() {
  if (!leftHand || !rightHand || !centralHand) throw ContentError("the game needs its three hands");
  if (!leftButton || !rightButton || !bar || !lid)
    throw ContentError("the game needs its buttons, its bar and its lid");
  if (fillSpeed <= 0) throw ContentError("the bar fills at some speed");
}

void HandController_26_3::OnFrame() {
  if (secondPhase) {
    if (canClick) UpdateBar();
  } else if (leftHand->Finished && rightHand->Finished && !IsCallPending("SecondPhase")) {
    CallAfter("SecondPhase", kSecondPhaseAfter, [this] { SecondPhase(); });
  }
}

void HandController_26_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentButton = hit.Get<DirectionButton_26_3>();
  if (!currentButton) return;
  SecondPhaseControls();
  (currentButton->left ? leftButton : rightButton)->Press();
}

void HandController_26_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!secondPhase && currentButton) FirstPhaseControls();
}

void HandController_26_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  leftButton->Release();
  rightButton->Release();
  currentButton = nullptr;
  leftHand->Moving = false;
  rightHand->Moving = false;
}

void HandController_26_3::FirstPhaseControls() {
  // While one hand turns out the other goes back, but a finished hand heeds neither, so the two
  // can be brought to their limits one after the other.
  leftHand->Moving = currentButton->left;
  rightHand->Moving = !currentButton->left;
}

void HandController_26_3::SecondPhaseControls() { centralHand->MovingRight = !currentButton->left; }

void HandController_26_3::SecondPhase() {
  secondPhase = true;
  lid->SetActive(false);
  centralHand->SetEnabled(true);
}

void HandController_26_3::UpdateBar() {
  const Vec3 scale = bar->LocalScale();
  // Filling starts from full height. With maxFill at (1, 1) and fillSpeed 0.2, an empty bar needs
  // 5 seconds inside the window; outside it, the bar shrinks at 0.4 a second.
  const Vec3 fill = centralHand->InPosition
                        ? MoveTowards(Vec3(scale.x, 1, 0), Vec3(maxFill, 0), fillSpeed * Frame())
                        : MoveTowards(Vec3(scale.x, scale.y, 0), Vec3(zeroFill, 0), 2 * fillSpeed * Frame());
  bar->SetLocalScale(Vec3(fill.x, fill.y, 0));
  // The test is exact: it relies on MoveTowards ending on the target itself and on maxFill.x being
  // 1.
  if (fill.x == 1) {
    centralHand->SetEnabled(false);
    Finish();
  }
}

void HandController_26_3::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void HandController_26_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}
