/*
 * Turns a drag along a curved slot into an angle for the flags. The slot is a cubic Bezier curve,
 * cut into samples at the start; while the marked collider is held, the finger's sideways travel
 * picks a sample, which places the handle, sets the flags' angle and drives the loudness of the
 * movement loop. A second component polls the outcome frame by frame and raises its actions once
 * the handle is free and the flags stand close enough to the wanted angle.
 */
#include "minigames/chapters11_20/chapter12/flags.h"

#include <limits>

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"
#include "ui/sound/sound_item.h"

namespace {
/// The loudness of the movement sound, for a move along the whole curve in one frame.
constexpr float kLoudness = 60;
}  // namespace

REGISTER_CLASS(ZastaviceClickObject_12_4, Component);
REGISTER_CLASS(ZastaviceRotate_12_4, MiniGameInputController);
REGISTER_CLASS(ZastavicePose_12_4, Component);

void ZastaviceRotate_12_4::Describe(ClassInfo<ZastaviceRotate_12_4>& info) {
  info.Field("startPoint", &ZastaviceRotate_12_4::startPoint)
      .Field("endPoint", &ZastaviceRotate_12_4::endPoint)
      .Field("startTangent", &ZastaviceRotate_12_4::startTangent)
      .Field("endTangent", &ZastaviceRotate_12_4::endTangent)
      .Field("precision", &ZastaviceRotate_12_4::precision)
      .Field("maxAngle", &ZastaviceRotate_12_4::maxAngle)
      .Field("minAngle", &ZastaviceRotate_12_4::minAngle)
      .Field("rotateObj", &ZastaviceRotate_12_4::rotateObj)
      .Field("currentI", &ZastaviceRotate_12_4::currentI);
}

void ZastaviceRotate_12_4::OnStart() { ResetLinePoints(); }

void ZastaviceRotate_12_4::OnEnable() {
  MiniGameInputController::OnEnable();
  // A drag cut off by closing must not live on: while dragStarted is true, the pose check keeps
  // waiting for a release.
  dragStarted = false;
  tempClickObj = nullptr;
}

// A precision of 100 gives 101 samples and stands the handle on index 50. As the divisor,
// precision must be at least 1.
void ZastaviceRotate_12_4::ResetLinePoints() {
  linePoints.clear();
  for (int i = 0; i <= precision; ++i) {
    linePoints.push_back(CalculatePosition(static_cast<float>(i) / static_cast<float>(precision), startPoint,
                                           startTangent, endTangent, endPoint));
  }
  object->SetLocalPosition(linePoints[linePoints.size() / 2]);
}

// p1 and p2 are points that pull the curve, not directions. At t = 0.5 the four weights are 1/8,
// 3/8, 3/8 and 1/8.
Vec3 ZastaviceRotate_12_4::CalculatePosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Measured in x and y, with z following by the same fraction. From (0, 0) to (4, 0) with p3 at (3,
// 5), along is 3 / 4 and the result (3, 0). A segment of almost no length yields p1 instead of
// dividing by zero.
Vec3 ZastaviceRotate_12_4::GetClosestPoint(Vec3 p1, Vec3 p2, Vec3 p3) {
  const Vec2 segment = Vec2(p2 - p1);
  const float length = glm::length(segment);
  const Vec2 direction = length < 0.00001f ? Vec2(0) : segment / length;
  const float along = length < 0.00001f ? 0 : Clamp01(glm::dot(Vec2(p3 - p1), direction) / length);
  return p1 + (p2 - p1) * along;
}

void ZastaviceRotate_12_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  tempClickObj = hit.Get<ZastaviceClickObject_12_4>();
  if (!tempClickObj) return;
  objectStartPosition = object->LocalPosition();
  mouseStartPosition = position;
  dragStarted = true;
  BlockAnimation("press");
}

void ZastaviceRotate_12_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!dragStarted || linePoints.size() < 2) return;
  const float x = objectStartPosition.x + (Puzzle::ToWorld(position).x - Puzzle::ToWorld(mouseStartPosition).x);
  const float previous = currentI;
  currentI = -1;
  float best = std::numeric_limits<float>::max();
  // The last sample is never taken.
  const int last = static_cast<int>(linePoints.size()) - 2;
  // Height plays no part: the sample nearest in x wins, and of two equally near the lower index.
  for (int i = 0; i <= last; ++i) {
    const float distance = std::abs(x - linePoints[i].x);
    if (distance < best) {
      currentI = static_cast<float>(i);
      best = distance;
    }
  }
  const float steps = static_cast<float>(last);
  const float turned = steps > 0 ? currentI / steps : 0;
  // With minAngle at or below zero the sum is the whole span: for -10 and 20, half way gives -10 +
  // 30 * 0.5 = 5.
  rotateObj->SetLocalAngles(WithZ(rotateObj->LocalAngles(), minAngle + (std::abs(minAngle) + maxAngle) * turned));
  const Vec3 sample = linePoints[static_cast<int>(currentI)];
  object->SetLocalPosition({sample.x, sample.y, 0});
  // Going from sample 0 to 33 of 99 in one call gives 60 / 3 = 20; a finger at rest gives 0.
  Puzzle::SetVolume(SoundItem::Minigame_12_4_RedWhiteFlags_move_loop,
                    steps > 0 ? kLoudness * std::abs(currentI / steps - previous / steps) : 0);
}

void ZastaviceRotate_12_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (tempClickObj) UnblockAnimation("press");
  tempClickObj = nullptr;
  dragStarted = false;
  Puzzle::SetVolume(SoundItem::Minigame_12_4_RedWhiteFlags_move_loop, 0);
}

void ZastavicePose_12_4::Describe(ClassInfo<ZastavicePose_12_4>& info) {
  info.Field("handle", &ZastavicePose_12_4::handle)
      .Field("flags", &ZastavicePose_12_4::flags)
      .Field("targetAngle", &ZastavicePose_12_4::targetAngle)
      .Field("tolerance", &ZastavicePose_12_4::tolerance)
      .Field("onPose", &ZastavicePose_12_4::onPose);
}

void ZastavicePose_12_4::OnFrame() {
  // Only while its own close-up is the open one: not as it closes.
  if (raised || handle->IsDragged() || Puzzle::Current() != Get<MinigameObject>()) return;
  if (std::abs(AngleDelta(flags->LocalAngle(), targetAngle)) > tolerance) return;
  // Nothing here resets this, so the actions are raised once, however long the flags stay in
  // place.
  raised = true;
  onPose.Raise();
}
