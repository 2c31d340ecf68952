/*
 * Turns four handle objects into a sampled Bezier curve. `RefreshLine` copies the handles' world
 * positions into the control points, and `GenerateLine` fills `linePoints` from them and passes
 * the samples to the line renderer, if there is one. This happens at the start and again shortly
 * after each enabling, so a handle moved later has no effect until the next refresh.
 */
#include "minigames/chapters01_10/chapter06/mold_track.h"

#include "engine/assets/describe.h"
#include "engine/core/bezier.h"
#include "engine/render/line_renderer.h"

namespace {
/// By then the zone has opened and the handles are at rest.
constexpr float kRefreshDelay = 0.25f;
constexpr float kLineWidth = 0.1f;
}  // namespace

REGISTER_CLASS(BezierLine6_3, Component);

void BezierLine6_3::Describe(ClassInfo<BezierLine6_3>& info) {
  using Self = BezierLine6_3;
  info.Field("startPoint", &Self::startPoint)
      .Field("endPoint", &Self::endPoint)
      .Field("startTangent", &Self::startTangent)
      .Field("endTangent", &Self::endTangent)
      .Field("startPointObject", &Self::startPointObject)
      .Field("endPointObject", &Self::endPointObject)
      .Field("startTangentObject", &Self::startTangentObject)
      .Field("endTangentObject", &Self::endTangentObject)
      .Field("precision", &Self::precision)
      .Field("drawLine", &Self::drawLine);
  info.Operation("RefreshLine", &Self::RefreshLine)
      .Operation("CreateChildren", &Self::CreateChildren)
      .Operation("FixChildren", &Self::FixChildren);
}

void BezierLine6_3::OnEnable() { CallAfter("RefreshLine", kRefreshDelay, &BezierLine6_3::RefreshLine); }

void BezierLine6_3::OnStart() {
  // The renderer has to exist before `RefreshLine` runs below, or it would get no points from that
  // call. The samples are world positions, hence `worldSpace`.
  if (drawLine) {
    _lr = object->Add<LineRenderer>();
    _lr->width = kLineWidth;
    _lr->worldSpace = true;
  }
  RefreshLine();
}

void BezierLine6_3::RefreshLine() {
  startPoint = startPointObject->Position();
  endPoint = endPointObject->Position();
  startTangent = startTangentObject->Position();
  endTangent = endTangentObject->Position();
  GenerateLine();
}

void BezierLine6_3::GenerateLine() {
  linePoints.clear();
  for (int i = 0; i <= precision; ++i) {
    // Precision 4 samples t = 0, 0.25, 0.5, 0.75 and 1. The lower limit of 1 prevents a division
    // by zero: precision 0 gives just the start point.
    linePoints.push_back(CalculatePosition(static_cast<float>(i) / std::max(precision, 1)));
  }
  if (_lr) _lr->points = linePoints;
}

Vec3 BezierLine6_3::CalculatePosition(float t) const {
  return BezierPoint(t, startPoint, startTangent, endTangent, endPoint);
}

// The handles are made in the same order as the list in `FixChildren`, which finds them by child
// index and not by name. Change both together.
void BezierLine6_3::CreateChildren() {
  const auto handle = [this](const char* name, Vec3 place) {
    const Ref<SceneObject> made = SceneObject::Create(name, object);
    made->SetPosition(place);
    return made;
  };
  startPointObject = handle("startPoint", startPoint);
  endPointObject = handle("endPoint", endPoint);
  startTangentObject = handle("startTangent", startTangent);
  endTangentObject = handle("endTangent", endTangent);
}

void BezierLine6_3::FixChildren() {
  const Vec3 places[] = {startPoint, endPoint, startTangent, endTangent};
  // With any other number of children the indices could not be matched to the control points, so
  // nothing is moved.
  if (object->ChildCount() != std::ssize(places)) return;
  for (int i = 0; i < std::ssize(places); ++i) object->Child(i)->SetPosition(places[i]);
}
