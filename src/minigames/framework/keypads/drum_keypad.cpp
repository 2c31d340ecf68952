/*
 * Turns nine-faced drums by tap or drag and finishes the mini-game once they match the code. A
 * release settles `currentIndex` at once and the visible turn catches up with it, so the check
 * needn't wait for the turn. Taps during a turn are counted and worked off by the routine already
 * running; a drag stops that routine and drops the count. Whenever the drum's angle changes, its
 * faces are masked anew from their world angles.
 */
#include "minigames/framework/keypads/drum_keypad.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kFaces = 9;
/// How far to either side of upside down a face of a flat drum is hidden.
constexpr float kHiddenDegrees = 5;
}  // namespace

REGISTER_CLASS(Drum, CodeWheel);
REGISTER_CLASS(GiantsKitchenKeypadNumber_20_2, Drum);
REGISTER_CLASS(GraveyardKeypadNumber_16_5, Drum);
REGISTER_CLASS(DrumKeypad, MiniGameInputController);
REGISTER_CLASS(GiantsKitchenKeypad_20_2, DrumKeypad);
REGISTER_CLASS(GraveyardKeypad_16_5, DrumKeypad);

void Drum::Describe(ClassInfo<Drum>& info) { info.Field("sprites", &Drum::sprites).Field("time", &Drum::time); }

void Drum::Validate() {
  if (sprites.size() != kFaces) throw ContentError(fmt::format("a drum has {} faces", kFaces));
  RequireFaces(kFaces);
}

void Drum::OnStart() {
  rotateObj = sprites.at(0)->object->Parent();
  SetLayerMasks();
  ReportStep();
}

void Drum::OnDisable() {
  counter = 0;
  // `currentIndex` already names the last face asked for, so a turn cut short jumps to its end.
  // Before OnStart() there is no object to turn.
  if (rotateObj) TurnTo(currentIndex * mounting.faceDegrees);
}

void Drum::Pressed(Vec3 position) {
  OriginalTouchAng = position[mounting.fingerAxis];
  OriginalRotAng = rotateObj->Angles()[mounting.turnAxis];
  canBeClick = true;
}

void Drum::Holding(Vec3 position) {
  if (IsHeldByHint()) return;
  const float pixels = position[mounting.fingerAxis] - OriginalTouchAng;
  if (canBeClick) {
    if (std::abs(pixels) <= mounting.tapSlack) return;
    canBeClick = false;
    tempCor.Stop();
    counter = 0;
  }
  // A degree for each pixel, towards the lower faces.
  TurnTo(OriginalRotAng + (mounting.faceDegrees > 0 ? -pixels : pixels));
}

void Drum::Released(Vec3 /*position*/, bool isClick) {
  if (DefersToHint()) return;
  // A release that is no click and whose finger stayed within the tap slack leaves the index
  // alone.
  if (isClick || !canBeClick) {
    currentIndex = Wrap(canBeClick ? currentIndex + 1 : GetClosestNumber(), kFaces);
    RotateKeypadToInt(currentIndex);
  }
  Puzzle::React("keypadClick");
  ReportStep();
}

// An angle of 320 at -40 a face gives -8, and 350 at 40 a face rounds 8.75 to 9; Released() wraps
// these to 1 and 0.
int Drum::GetClosestNumber() const {
  return RoundToInt(rotateObj->LocalAngles()[mounting.turnAxis] / mounting.faceDegrees);
}

void Drum::RotateKeypadToInt(int index) {
  if (tempCor.IsRunning()) {
    ++counter;
  } else {
    tempCor = Run(RotateKeypadTo(index));
  }
}

Routine Drum::RotateKeypadTo(int index) {
  // If two taps arrive during the turn to face 4, `counter` is 2, and the loop goes on to 5 and 6
  // before it ends. The index needs no wrapping here: face 9 stands at 360 degrees, the same pose
  // as face 0.
  for (;; ++index, --counter) {
    const float degrees = index * mounting.faceDegrees;
    const Quat start = rotateObj->LocalRotation(), end = RotationOf(AnglesAt(degrees));
    co_await Timed(time, [&](float t) {
      rotateObj->SetLocalRotation(Lerp(start, end, t));
      SetLayerMasks();
    });
    TurnTo(degrees);
    if (counter <= 0) co_return;
  }
}

Vec3 Drum::AnglesAt(float degrees) const {
  Vec3 angles{0};
  angles[mounting.turnAxis] = degrees;
  return angles;
}

void Drum::TurnTo(float degrees) {
  rotateObj->SetLocalAngles(AnglesAt(degrees));
  SetLayerMasks();
}

void Drum::SetLayerMasks() const {
  for (const Ref<Sprite> face : sprites) MaskFace(*face, face->object->Angles()[mounting.turnAxis]);
}

void GiantsKitchenKeypadNumber_20_2::MaskFace(Sprite& face, float angle) const {
  const bool looksAway = angle > 90 && angle < 270;
  face.maskInteraction = looksAway ? MaskInteraction::VisibleOutside : MaskInteraction::VisibleInside;
}

void GraveyardKeypadNumber_16_5::MaskFace(Sprite& face, float angle) const {
  // Hidden between 175 and 185 degrees; at exactly 175 or 185 the face still shows.
  face.SetEnabled(std::abs(angle - 180) >= kHiddenDegrees);
}

void DrumKeypad::Describe(ClassInfo<DrumKeypad>& info) { info.Field("numbers", &DrumKeypad::numbers); }

void DrumKeypad::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished || !tempGiantsKitchenKeypadNumber.Take(hitObject)) return;
  tempGiantsKitchenKeypadNumber->Pressed(position);
  PressKeypad();
}

void DrumKeypad::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempGiantsKitchenKeypadNumber) tempGiantsKitchenKeypadNumber->Holding(position);
}

void DrumKeypad::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // Letting go comes before the test of `finished`, so that a drum held when the lock finished
  // isn't kept.
  const Ref<Drum> drum = tempGiantsKitchenKeypadNumber.LetGo();
  if (finished || !drum) return;
  drum->Released(position, isClick);
  // Must follow the drum's release, which sets the index that is compared.
  CheckFinish();
  ReleaseKeypad(kKeypadLockSeconds);
}

void DrumKeypad::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void DrumKeypad::CheckFinish() {
  if (AllCorrect(numbers)) Finish();
}

void DrumKeypad::Finish() {
  finished = true;
  Puzzle::Finish();
}
