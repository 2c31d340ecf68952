/*
 * Turns the finger's drag into crank rotation, and the crank's angle into the scale of two boxes,
 * one after the other. Pressed gives the ratchet and the creak a fresh start, Holding turns the
 * crank and maps its angle, and Released or OnDisable stops the sound. Holding only ever sets the
 * two flags: firstDone hands the turning on to the second box, secondDone ends the winding.
 */
#include "minigames/chapters21_31/chapter21/boxes.h"

#include "engine/assets/describe.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr float kSmallest = 0.6f;
constexpr float kGrowth = 0.39999998f;
constexpr float kFull = 0.99f;
// A box counts as full above 0.99, which the mapping gives only in the last 4.5 degrees of its
// half turn. A step of at most 4 degrees cannot jump over that band; a larger one could, and the
// flag would stay unset on that pass.
constexpr float kFastest = 4;
/// Degrees in one step for the creak at full volume.
constexpr float kCreakDegrees = 3;
}  // namespace

REGISTER_CLASS(BoxController_21_4, MiniGameInputController);

BoxController_21_4::BoxController_21_4() : creak(SoundItem::Wheel_Move_Loop, kCreakDegrees) {}

void BoxController_21_4::Describe(ClassInfo<BoxController_21_4>& info) {
  info.Field("boxLevel1", &BoxController_21_4::boxLevel1)
      .Field("boxLevel2", &BoxController_21_4::boxLevel2)
      .Field("rotationSpeed", &BoxController_21_4::rotationSpeed)
      .Field("deltaRotation", &BoxController_21_4::deltaRotation)
      .Field("mappedScale", &BoxController_21_4::mappedScale)
      .Field("firstDone", &BoxController_21_4::firstDone)
      .Field("secondDone", &BoxController_21_4::secondDone);
}

void BoxController_21_4::Validate() {
  if (!boxLevel1 || !boxLevel2) throw ContentError("the crank needs its two boxes");
  if (rotationSpeed <= 0 || rotationSpeed > kFastest)
    throw ContentError(fmt::format("the crank's step is above 0 and at most {} degrees", kFastest));
}

void BoxController_21_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (secondDone) return;
  deltaRotation = 0;
  ratchet.Begin(object, position);
  creak.Begin(object->Rotation());
}

void BoxController_21_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (secondDone) return;
  deltaRotation = ratchet.Follow(position, rotationSpeed);
  creak.Follow(object->Rotation());
  if (deltaRotation <= 0) return;
  const float z = WrapAngle(object->Angle());
  if (!firstDone) {
    // From 0.6 just past 0 to full at half a turn; at 0 itself it reads 1.4 and leaves the box as it is.
    mappedScale = (z - 360) / -180 * kGrowth + kSmallest;
    if (mappedScale <= 1) boxLevel1->SetLocalScale(Clamp01(mappedScale));
    if (boxLevel1->LocalScale().x > kFull) firstDone = true;
  }
  if (firstDone) {
    // The same mapping half a turn on: 180 degrees give 0.6, 90 give 0.8 and 0 gives full size.
    mappedScale = (z - 180) / -180 * kGrowth + kSmallest;
    if (mappedScale <= 1) boxLevel2->SetLocalScale(Clamp01(mappedScale));
    if (boxLevel2->LocalScale().x > kFull) secondDone = true;
  }
}

void BoxController_21_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  creak.Silence();
}

void BoxController_21_4::OnDisable() {
  MiniGameInputController::OnDisable();
  creak.Silence();
}
