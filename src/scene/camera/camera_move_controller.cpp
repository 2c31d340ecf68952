/*
 * Keeps the camera's position and size within the backdrop while gestures, coasting and scripted
 * moves change them. A pan or a zoom records its latest steps, and its end turns their sum into a
 * named routine that runs until it fades or a new gesture stops it. Gestures and coasting go
 * through SetCameraPosition, which clamps for the current size, while scripted moves write the
 * camera directly, towards ends clamped beforehand. The size of the full view is read from the
 * camera at the start, and panning and zooming rely on it.
 */
#include "scene/camera/camera_move_controller.h"

#include "engine/animation/easing.h"
#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "scene/surroundings.h"

namespace {

constexpr float kCameraZ = -10;
constexpr float kFillPanelHeight = 4;

/// A glide covers this share of what is left in each frame, until it is this near.
constexpr float kGlideShare = 0.1f;
constexpr float kGlideReach = 0.05f;
constexpr float kSlowestZoomCoast = 0.1f;

/// The share of the screen, at each edge, in which a drag scrolls.
constexpr float kEdgeBand = 0.1f;
constexpr float kEdgeScrollGain = 0.1f;
// The step grows with the time held: at the very edge, 0.5 from the middle, it reaches 0.5 * 0.1 *
// 3 = 0.15 units a frame.
constexpr float kEdgeScrollRampSeconds = 3;

/// A point further away than this is reached by zooming out first.
constexpr float kDirectZoomReach = 8.5f;
/// In the order of `CameraPositions`.
constexpr std::array<Vec2, 8> kReactionPoints{
    {{-10, 0}, {10, 0}, {0, 4}, {0, -4}, {-10, 4}, {-10, -4}, {10, 4}, {10, -4}}};

}  // namespace

REGISTER_CLASS(CameraMoveController, Component);

void CameraMoveController::Describe(ClassInfo<CameraMoveController>& info) {
  using Self = CameraMoveController;
  info.Field("mainCam", &Self::mainCam)
      .Field("backgroundZ", &Self::backgroundZ)
      .Field("velocityScrolling", &Self::velocityScrolling)
      .Field("minOrtographicSize", &Self::minOrtographicSize)
      .Field("zoomSpeed", &Self::zoomSpeed)
      .Field("zoomPen", &Self::zoomPen)
      .Field("velocityZoom", &Self::velocityZoom)
      .Field("cameraToHintPointSpeed", &Self::cameraToHintPointSpeed)
      .Field("leftFillScreen", &Self::leftFillScreen)
      .Field("rightFillScreen", &Self::rightFillScreen)
      .Field("movingCamera", &Self::movingCamera);
  info.Operation("MoveCameraToPosition", &Self::MoveCameraToPosition)
      .Operation("ResetCameraPositionAndZoomToMiddle", &Self::ResetCameraPositionAndZoomToMiddle)
      .Operation("ResetCameraPostionAndZoomWithEvent", &Self::ResetCameraPostionAndZoomWithEvent)
      .Operation("ZoomOutLearp", &Self::ZoomOutLearp)
      .Operation("SetZoomEnabled", &Self::SetZoomEnabled)
      .Operation("SetScrollVelocity", &Self::SetScrollVelocity);
}

void CameraMoveController::SetupForZoom() {
  // The camera's own size at the start becomes the upper limit of zooming and the divisor that
  // scales a pan.
  startOrtographicSize = mainCam->size;
  zoomEnabled = true;
}

void CameraMoveController::Setup() { moveEnabled = zoomEnabled = true; }

// A window can be resized in the middle of a level.
void CameraMoveController::OnLateFrame() {
  if (!backgroundCollider || Screen::Size() == fittedScreen) return;
  // Clamped before the panels are placed: their places mirror about x 0, which fits only when the
  // camera is in the middle, where the clamp puts a view that is too wide.
  SetCameraPosition(GetCameraPosition());
  SetClampBaseOnBackground();
}

void CameraMoveController::ReturnToDefault() {
  // A move on its way, to a hint or from a flick, would carry the camera off again.
  moveCamToHintPointTempCor.Stop();
  // A stopped routine does not reach its last line, which would have cleared this.
  movingCamera = false;
  StopCoasting();
  mainCam->object->SetLocalPosition({0, 0, kCameraZ});
  if (startOrtographicSize != 0) mainCam->size = startOrtographicSize;
}

void CameraMoveController::ZoomZoneOpened() {
  StopRoutine("Scrolling");
  // Forgets the steps of the pan as well, so the release that follows has nothing to glide on
  // with.
  deltaCamPosition = {};
}

void CameraMoveController::SetupCameraForBackground(Ref<BoxCollider> background) {
  backgroundCollider = background;
  SetClampBaseOnBackground();
}

void CameraMoveController::SetClampBaseOnBackground() {
  // Noted before the early return, or a scene without panels would be fitted again in each frame.
  fittedScreen = Screen::Size();
  if (!leftFillScreen || !rightFillScreen) return;
  // Negative when the view is wider than the backdrop, by the width of the bare strip on each
  // side.
  const float maxX = HalfRange(mainCam->size).x;
  leftFillScreen->SetActive(maxX < 0);
  rightFillScreen->SetActive(maxX < 0);
  if (maxX >= 0) return;

  const float edge = mainCam->ViewportToWorld({1, 0, 0}).x;
  leftFillScreen->SetPosition(WithX(rightFillScreen->Position(), -edge));
  rightFillScreen->SetPosition(WithX(rightFillScreen->Position(), edge));
  for (const auto panel : {leftFillScreen, rightFillScreen}) panel->SetLocalScale({maxX / 2, kFillPanelHeight, 1});
}

Vec2 CameraMoveController::HalfRange(float size) const {
  if (!backgroundCollider || !mainCam) return Vec2(0);
  const Vec2 backdrop = backgroundCollider->size * Vec2(backgroundCollider->object->WorldScale());
  // Half the backdrop less half the view. A backdrop of 20 by 12 seen at size 5 and aspect 1.6
  // gives 10 - 8 = 2 across and 6 - 5 = 1 up and down.
  return backdrop / 2.0f - Vec2(size * mainCam->Aspect(), size);
}

Vec3 CameraMoveController::ClampedFor(float size, Vec3 position) const {
  // The reach is never below 0, so the bounds cannot cross. An axis with no room to move is held
  // at 0, as the range is centred on the world's origin.
  const Vec2 reach(getMaxXAtZero(size), getMaxYAtZero(size));
  return WithZ(glm::clamp(Vec2(position), -reach, reach), position.z);
}

Vec3 CameraMoveController::ClampBaseOnViewport(Vec3 position) const {
  if (!mainCam || !backgroundCollider) {
    Log::Error("ClampBaseOnViewport_{}", mainCam ? "backgroundCollider" : "mainCam");
    return {0, 0, position.z};
  }
  if (HalfRange(mainCam->size).x < 0) Log::Debug("EKRAN SIRI OD POZADINE");
  return ClampedFor(mainCam->size, position);
}

void CameraMoveController::SetCameraPosition(Vec3 position) {
  mainCam->object->SetPosition(ClampBaseOnViewport(position));
}

void CameraMoveController::SetCameraOrtographicSize(float size) {
  mainCam->size = Clamp(size, minOrtographicSize, startOrtographicSize);
  // A larger view has less room to move, so a place that was within the limits may now be outside
  // them.
  SetCameraPosition(GetCameraPosition());
}

void CameraMoveController::MoveBy(Vec3 movement) {
  if (!moveEnabled) return Log::Debug("move disabled");
  // Comes before the push below, because StartMove empties the recorded steps.
  if (!startMove) StartMove();
  // Negative because the camera goes against the finger, so that the backdrop follows it. Scaled
  // by the zoom: at half the full size, a movement of 1 shifts the camera by 0.5.
  const Vec3 step = WithZ(-movement * mainCam->size / startOrtographicSize, 0);
  deltaCamPosition.Push(step);
  SetCameraPosition(GetCameraPosition() + step);
}

void CameraMoveController::StartMove() {
  StopCoasting();
  deltaCamPosition = {};
  startMove = true;
}

void CameraMoveController::StopMove() {
  startMove = false;
  // Used up here, or a tap too quick to pan would repeat the last flick.
  const Vec3 glide = std::exchange(deltaCamPosition, {}).Sum() * velocityScrolling;
  if (velocityScrolling > 0 && moveEnabled) Run("Scrolling", Scrolling(GetCameraPosition() + glide));
}

void CameraMoveController::StopCoasting() {
  StopRoutine("Scrolling");
  StopRoutine("ZoomVelocity");
}

// The end is clamped anew in each frame, as a zoom on the way can put it out of reach.
Routine CameraMoveController::Scrolling(Vec3 target) {
  // Lerp aims at the unclamped target, so measuring the distance to that would keep a glide past
  // the edge running for ever. With no edge in the way, a glide of 1.08 units takes 30 frames.
  while (Distance(GetCameraPosition(), ClampedFor(mainCam->size, target)) > kGlideReach) {
    SetCameraPosition(Lerp(GetCameraPosition(), target, kGlideShare));
    co_await NextFrame();
  }
}

void CameraMoveController::CheckCameraMoveWithAssetDrag(Vec3 mousePos) {
  if (!ZoomZoneController::instance || IsAnyZoneOpen()) return;
  if (std::exchange(edgeScrollFrame, Clock::Frame()) == Clock::Frame()) return;
  // Runs from -0.5 to 0.5 across the screen on both axes, so the edge band starts beyond 0.4.
  const Vec2 fromMiddle = Vec2(mainCam->ScreenToViewport(mousePos)) - 0.5f;
  if (std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)) <= 0.5f - kEdgeBand) {
    // Leaving the band starts the ramp again from nothing.
    timeHoldingInDragZone = 0;
    return;
  }
  if (timeHoldingInDragZone < kEdgeScrollRampSeconds) timeHoldingInDragZone += Clock::Delta();
  SetCameraPosition(GetCameraPosition() + WithZ(fromMiddle * kEdgeScrollGain * timeHoldingInDragZone, 0));
}

void CameraMoveController::SetZoomDirection(Vec3 zoomDirection) {
  // ChangeOrtographicSizeBy does nothing while a pan is marked as running, so the pan has to end
  // here.
  startMove = false;
  zoomInPosition = zoomDirection;
  StopCoasting();
}

void CameraMoveController::ChangeOrtographicSizeBy(float ortographicChange) {
  if (!zoomEnabled || startMove) return;
  const float before = mainCam->size;
  const float step = zoomSpeed * ortographicChange;
  SetCameraOrtographicSize(before - step);
  // At either limit the size may have changed by less than the step, so the camera is not shifted
  // there.
  if (mainCam->size > minOrtographicSize && mainCam->size < startOrtographicSize) {
    const Vec3 position = GetCameraPosition();
    // Keeps the point being zoomed at in its place on the screen. Going from size 5 to 4 with that
    // point 2 units away moves the camera 2 * 1 / 5 = 0.4, and 1.6 / 4 is the same share of the
    // view as 2 / 5.
    SetCameraPosition(position + WithZ(zoomInPosition - position, 0) * step / before);
  }
  deltaZoom.Push(step);
}

void CameraMoveController::StopZoom() { Run("ZoomVelocity", ZoomVelocity(deltaZoom.Sum() * velocityZoom)); }

Routine CameraMoveController::ZoomVelocity(float value) {
  co_await NextFrame();
  // The value is a change as ChangeOrtographicSizeBy takes it, before zoomSpeed. Starting at 1.227
  // it falls below 0.1 after 35 frames at the default zoomPen, unless the size reaches a limit
  // first.
  while (std::abs(value) > kSlowestZoomCoast && mainCam->size > minOrtographicSize &&
         mainCam->size < startOrtographicSize) {
    ChangeOrtographicSizeBy(value);
    value *= zoomPen;
    co_await NextFrame();
  }
}

void CameraMoveController::SetZoomEnabled(bool enabled) {
  const Ref<MinigameController> minigames = MinigameController::instance;
  // Where there is no mini-game controller at all, the request is carried out.
  if (!minigames || !minigames->IsMiniGameOpened()) zoomEnabled = enabled;
}

void CameraMoveController::MoveCameraToPosition(Vec3 pos, bool zoomIn) {
  // Two of these routines at once would both write the camera's position and size in each frame.
  moveCamToHintPointTempCor.Stop();
  moveCamToHintPointTempCor = Run(MoveCameraToPosCor(pos, zoomIn));
}

void CameraMoveController::MoveCameraFromReaction(CameraPositions position, bool zoomIn) {
  Log::Info("MoveCameraFromReaction");
  const auto index = static_cast<size_t>(position);
  // A value outside the table is ignored. The z of 0 does not matter, since the routine puts the
  // camera at kCameraZ.
  if (index < kReactionPoints.size()) MoveCameraToPosition(WithZ(kReactionPoints[index], 0), zoomIn);
}

void CameraMoveController::ResetCameraPositionAndZoomToMiddle() {
  Log::Info("camera: ResetCameraPositionAndZoomToMiddle");
  MoveCameraToPosition({0, 0, kCameraZ}, false);
}

void CameraMoveController::ResetCameraPostionAndZoomWithEvent() {
  Log::Info("ResetCameraPostionAndZoomWithEvent");
  ZoomOutLearp();
}

void CameraMoveController::ZoomOutLearp() {
  Log::Info("camera: ZoomOutLearp");
  MoveCameraToPosition({GetCameraPosition().x, 0, kCameraZ}, false);
}

Routine CameraMoveController::MoveCameraToPosCor(Vec3 pos, bool zoomIn) {
  movingCamera = true;
  // Both ends are clamped for the size that the view will have there, because EaseTo does not
  // clamp.
  const Vec3 fullView = ClampedFor(startOrtographicSize, {pos.x, 0, kCameraZ});
  const Vec3 closeView = ClampedFor(minOrtographicSize, WithZ(pos, kCameraZ));
  const float distance = Distance(GetCameraPosition(), closeView);
  Log::Info("Distance = {}", distance);
  // A near point is reached in one glide, a far one in two: out to the full view, then in. Without
  // zoomIn only the first is made.
  if (!zoomIn || distance > kDirectZoomReach) co_await EaseTo(fullView, startOrtographicSize);
  // Asked after the first glide, so a zone opened in the meantime keeps the view from closing in.
  if (zoomIn && !IsAnyZoneOpen()) co_await EaseTo(closeView, minOrtographicSize);
  movingCamera = false;
}

Routine CameraMoveController::EaseTo(Vec3 position, float size) {
  const Vec3 fromPosition = GetCameraPosition();
  const float fromSize = mainCam->size;
  // The lambda may hold references to these locals, as they live on in this routine while it
  // waits.
  co_await Over(cameraToHintPointSpeed, [&](float t) {
    const float eased = Ease(Easing::EaseOutCubic, t);
    mainCam->size = Lerp(fromSize, size, eased);
    mainCam->object->SetPosition(Lerp(fromPosition, position, eased));
  });
}

Vec3 CameraMoveController::GetMainCamPos() const { return WithZ(mainCam->object->LocalPosition(), kCameraZ / 2); }

Vec3 CameraMoveController::GetCenterOfTheScreenWorldPoint() const {
  // The last component is the depth from the camera to the level: with backgroundZ at 0 and the
  // camera at -10 it is 10.
  return mainCam->ViewportToWorld({0.5f, 0.5f, backgroundZ - GetCameraPosition().z});
}
