/*
 * Draws a coloured line along a pipe, stretch by stretch, from the end where the pipe was last
 * entered. IsConnectionClose has to run before AnimateLine, because it stores the direction that
 * the drawing follows. The pipe hands gradient and direction to its composite line, which wakes
 * one child stretch at a time. A stretch moves its tip in OnFrame and reports to its parent when
 * done; after the last one the composite sets the pipe's finished flag.
 */
#include "minigames/chapters01_10/chapter01/pipe_lines.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "minigames/chapters01_10/chapter01/color_puzzle.h"

namespace {
constexpr float kEndReach = 0.1f;
constexpr float kTipArrivedSquared = 1e-6f;
constexpr int kCutsPerStretch = 3;
constexpr int kLineChild = 2;
}  // namespace

REGISTER_CLASS(DrawLineRenderer1_2, Component);
REGISTER_CLASS(DrawCompositeLineRenderer1_2, Component);
REGISTER_CLASS(Connection1_2, Component);

void DrawLineRenderer1_2::Describe(ClassInfo<DrawLineRenderer1_2>& info) {
  info.Field("speed", &DrawLineRenderer1_2::speed);
}

void DrawLineRenderer1_2::Validate() {
  const auto line = Get<LineRenderer>();
  if (!line || line->points.size() < 2) throw ContentError("it needs a LineRenderer with two points or more");
}

void DrawLineRenderer1_2::OnEnable() {
  lineRenderer = Get<LineRenderer>();
  // Built once: each drawing overwrites the renderer's points, so a later enable could not recover
  // the authored line from them.
  if (initialPositions.empty()) BuildAdvancedLine();
}

// Authored points at x 0 and 3 become 0, 1, 2 and 3. Each stretch adds its start but not its end,
// so joints are not doubled. The reference authored is the renderer's own list, which is why that
// list is replaced last.
void DrawLineRenderer1_2::BuildAdvancedLine() {
  const std::vector<Vec3>& authored = lineRenderer->points;
  for (size_t i = 0; i + 1 < authored.size(); ++i) {
    for (int cut = 0; cut < kCutsPerStretch; ++cut) {
      initialPositions.push_back(Lerp(authored[i], authored[i + 1], static_cast<float>(cut) / kCutsPerStretch));
    }
  }
  initialPositions.push_back(authored.back());
  lineRenderer->points = initialPositions;
}

void DrawLineRenderer1_2::AnimateLine(const Gradient& gradient, bool normal) {
  savedPositions = initialPositions;
  if (!normal) std::ranges::reverse(savedPositions);
  lineRenderer->gradient = gradient;
  // Two equal points: the first stays as the start, the second is the tip that travels to
  // savedPositions[1].
  lineRenderer->points.assign(2, savedPositions.front());
  lineRenderer->SetEnabled(true);
  drawLine = true;
}

void DrawLineRenderer1_2::OnFrame() {
  if (drawLine) AdvanceTip();
  // A key for trying the lines out.
  if (Input::WentUp(Key::G) && ColorPuzzle1_2::instance) {
    AnimateLine(Rng().Pick(ColorPuzzle1_2::instance->gradients), false);
  }
}

void DrawLineRenderer1_2::AdvanceTip() {
  std::vector<Vec3>& points = lineRenderer->points;
  const Vec3 target = savedPositions.at(points.size() - 1);
  const Vec3 tip = points.back() = MoveTowards(points.back(), target, speed * Clock::Delta());
  if (SquaredLength(tip - target) >= kTipArrivedSquared) return;
  if (points.size() < savedPositions.size()) return points.push_back(tip);

  drawLine = false;
  lineRenderer->Simplify(0);
  const auto parent = object->Parent();
  if (const auto composite = parent ? parent->Get<DrawCompositeLineRenderer1_2>() : nullptr)
    composite->LinePartFinished();
}

void DrawCompositeLineRenderer1_2::StartAnimateLine(const Gradient& gradient, bool reverse) {
  SetrefIndex(reverse);
  temp_gradient = gradient;
  temp_reverse = reverse;
  AnimateLine();
}

void DrawCompositeLineRenderer1_2::LinePartFinished() {
  refIndex += temp_reverse ? -1 : 1;
  AnimateLine();
}

void DrawCompositeLineRenderer1_2::AnimateLine() {
  // A reverse run ends at index -1, a forward run at the child count. A composite without children
  // ends at once.
  if (refIndex < 0 || refIndex >= object->ChildCount()) {
    return object->Parent()->Get<Connection1_2>()->AnimateLineFinished();
  }
  const Ref<SceneObject> stretch = object->Child(refIndex);
  // OnEnable fetches the renderer that the stretch's AnimateLine writes to, so activation comes
  // first.
  stretch->SetActive(true);
  stretch->Get<DrawLineRenderer1_2>()->AnimateLine(temp_gradient, !temp_reverse);
}

void DrawCompositeLineRenderer1_2::DisableLine() {
  for (const Ref<SceneObject> stretch : object->Children()) stretch->SetActive(false);
}

void Connection1_2::Validate() {
  if (object->ChildCount() < 2) throw ContentError("its first two children must be the pipe's ends");
  inPoint = object->Child(0);
  outPoint = object->Child(1);
  if (object->ChildCount() > kLineChild) {
    drawCompositeLine = object->Child(kLineChild)->Get<DrawCompositeLineRenderer1_2>();
  }
}

// Entering at the second end sets reverse, so the way out is End(false), the first. On a miss
// reverse keeps its former value and outPosition becomes zero.
bool Connection1_2::IsConnectionClose(Vec3 position, Vec3& outPosition) {
  for (const bool second : {false, true}) {
    if (Distance(position, End(second)) >= kEndReach) continue;
    reverse = second;
    outPosition = getOutPointPos();
    return true;
  }
  outPosition = Vec3(0);
  return false;
}

std::array<Vec3, 2> Connection1_2::GetPath(Vec3 position) const {
  const bool backwards = Distance(position, End(false)) >= kEndReach;
  return {End(backwards), End(!backwards)};
}

void Connection1_2::AnimateLine(const Gradient& gradient) {
  // Cleared before the start, since a composite without children reports its end within the call
  // below.
  animationFinished = false;
  drawCompositeLine->StartAnimateLine(gradient, reverse);
}

void Connection1_2::DisableLine() {
  animationFinished = false;
  if (drawCompositeLine) drawCompositeLine->DisableLine();
}
