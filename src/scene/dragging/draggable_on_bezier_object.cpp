/*
 * Samples a four-point Bezier curve into world positions and slides the object along them under
 * the pointer. GenerateLine must have filled linePoints before a drag has any effect: it runs at
 * start or, for a curve in a zoom zone, whenever the zone's animation finishes. MouseDrag then
 * picks a place on the samples by bezierFollowType, and the object keeps its own z throughout.
 */
#include "scene/dragging/draggable_on_bezier_object.h"

#include "engine/assets/describe.h"
#include "engine/core/bezier.h"
#include "engine/core/camera.h"
#include "engine/render/line_renderer.h"
#include "level/zones/zoom_zone_controller.h"

namespace {

constexpr float kLineWidth = 0.1f;
constexpr int kHighestPrecision = 10'000;

// Projects `point` on the line through `from` and `to`. From (0, 0) to (4, 0), the point (1, 3)
// gives 4 / 16 = 0.25 of the way, so (1, 0). Equal ends would divide by zero, hence the fallback
// to `from`.
Vec2 GetClosestPoint(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 way = to - from;
  const float squaredLength = glm::dot(way, way);
  return squaredLength > 0 ? Lerp(from, to, glm::dot(point - from, way) / squaredLength) : from;
}

}  // namespace

REGISTER_CLASS(DraggableOnBezierObject, InteractableObject);

void DraggableOnBezierObject::Describe(ClassInfo<DraggableOnBezierObject>& info) {
  using Self = DraggableOnBezierObject;
  info.Field("startPoint", &Self::startPoint)
      .Field("startTangent", &Self::startTangent)
      .Field("endTangent", &Self::endTangent)
      .Field("endPoint", &Self::endPoint)
      .Field("startingPointObject", &Self::startingPointObject)
      .Field("precision", &Self::precision)
      .Field("bezierFollowType", &Self::bezierFollowType)
      .Field("drawLine", &Self::drawLine)
      .Field("dontMoveOnStart", &Self::dontMoveOnStart)
      .Field("isInZoomZone", &Self::isInZoomZone);
  info.Operation("GenerateLine", &Self::GenerateLine)
      .Operation("RefreshBezier", &Self::RefreshBezier)
      .Operation("ReturnToStartPosition", &Self::ReturnToStartPosition);
}

void DraggableOnBezierObject::Validate() {
  // GenerateLine divides by `precision`, and PinTo leaves out the last sample, so it takes at
  // least 1, which makes two samples.
  if (precision < 1 || precision > kHighestPrecision) {
    throw ContentError(fmt::format("\"precision\" must be from 1 to {}", kHighestPrecision));
  }
}

void DraggableOnBezierObject::OnEnable() {
  if (const Ref<ZoomZoneController> zones = ZoomZoneController::instance) {
    zones->zoomZoneAnimationFinished.Add(this, &DraggableOnBezierObject::RefreshBezier);
  }
}

void DraggableOnBezierObject::OnDisable() {
  if (ZoomZoneController::instance) ZoomZoneController::instance->zoomZoneAnimationFinished.Remove(this);
}

void DraggableOnBezierObject::OnStart() {
  if (!isInZoomZone) GenerateLine();
}

void DraggableOnBezierObject::RefreshBezier() {
  if (isInZoomZone) GenerateLine();
}

void DraggableOnBezierObject::GenerateLine() {
  // Made once and then kept. The object itself moves along the curve, so measuring a later rebuild
  // from its position would shift the whole curve.
  if (!startingPointObject) {
    startingPointObject = SceneObject::Create(object->name + "CurveStart", object->Parent());
    startingPointObject->SetPosition(object->Position());
  }
  const Vec3 origin = startingPointObject->Position();
  linePoints.clear();
  // Both ends are included, so a precision of 100 makes 101 samples, with t at 0, 0.01 and so on
  // up to 1.
  for (int i = 0; i <= precision; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(precision);
    linePoints.push_back(origin + BezierPoint(t, startPoint, startTangent, endTangent, endPoint));
  }
  if (drawLine) DrawLine();
  // A rebuild also takes this step, which puts a bead that was already dragged back at the curve's
  // start.
  if (!dontMoveOnStart) object->SetPosition(WithZ(linePoints.front(), object->Position().z));
}

void DraggableOnBezierObject::DrawLine() {
  // Reuses the renderer of an earlier call, so a rebuild replaces the line instead of adding
  // another.
  auto line = Get<LineRenderer>();
  if (!line) line = object->Add<LineRenderer>();
  line->width = kLineWidth;
  line->worldSpace = true;
  line->points = linePoints;
}

void DraggableOnBezierObject::MouseDown(Vec3 /*mousePosition*/) {
  objectStartPosition = object->Position();
  dragStarted = true;
}

void DraggableOnBezierObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // The samples are empty until GenerateLine has run, and both ways of picking a place need at
  // least one.
  if (!dragStarted || linePoints.empty()) return;
  const Vec2 pointer = Camera::Main()->ScreenToWorld(mousePosition);
  const Vec2 place = bezierFollowType == BezierFollowType::Unrestricted
                         ? Unrestricted(pointer)
                         : PinTo(bezierFollowType == BezierFollowType::PinToX ? 0 : 1, pointer);
  object->SetPosition(WithZ(place, object->Position().z));
}

// Takes the closest point on each stretch between neighbouring samples, so the bead can rest
// between them. On a tie the earlier point stays.
Vec2 DraggableOnBezierObject::Unrestricted(Vec2 pointer) const {
  Vec2 nearest = linePoints.front();
  for (size_t i = 1; i < linePoints.size(); ++i) {
    const Vec2 point = GetClosestPoint(linePoints[i - 1], linePoints[i], pointer);
    if (Distance2D(point, pointer) < Distance2D(nearest, pointer)) nearest = point;
  }
  return nearest;
}

// Lands on a sample, never between two. With samples at x 0, 1, 2 and 3, a pointer at x 2.2 gives
// 2, and so does one at x 5, because the last is left out.
Vec2 DraggableOnBezierObject::PinTo(int axis, Vec2 pointer) const {
  const auto gap = [&](Vec3 point) { return std::abs(point[axis] - pointer[axis]); };
  return *std::ranges::min_element(linePoints.begin(), linePoints.end() - 1, {}, gap);
}
