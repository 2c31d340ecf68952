// The pipes on the tiles of the paint fountain (level 1.2), and the coloured line that runs along each.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/render/gradient.h"

class LineRenderer;

/// One stretch of line, beside a `LineRenderer` that holds its points. A travelling tip draws it.
class DrawLineRenderer1_2 : public Component {
 public:
  static void Describe(ClassInfo<DrawLineRenderer1_2>& info);
  void Validate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// From its first point when `normal`, else from its last.
  void AnimateLine(const Gradient& gradient, bool normal);

 private:
  /// Cuts every authored stretch into three.
  void BuildAdvancedLine();
  void AdvanceTip();

  float speed = 10;

  Ref<LineRenderer> lineRenderer;
  std::vector<Vec3> initialPositions;
  /// The points of the running drawing, in its order. The tip is the renderer's last point.
  std::vector<Vec3> savedPositions;
  bool drawLine = false;
};

/// A pipe's whole line. Its children are the stretches, drawn one after another.
class DrawCompositeLineRenderer1_2 : public Component {
 public:
  void OnEnable() override { DisableLine(); }

  void StartAnimateLine(const Gradient& gradient, bool reverse);
  void LinePartFinished();
  void DisableLine();

 private:
  void SetrefIndex(bool reverse) { refIndex = reverse ? object->ChildCount() - 1 : 0; }
  void AnimateLine();

  int refIndex = 0;
  bool temp_reverse = false;
  Gradient temp_gradient;
};

/// A pipe. Its children are its two ends and its composite line.
class Connection1_2 : public Component {
 public:
  void Validate() override;

  /// Whether one of its ends lies at `position`. If so it is entered there, and `outPosition` is the other end.
  bool IsConnectionClose(Vec3 position, Vec3& outPosition);
  /// Where the paint enters and leaves, as it was last entered.
  Vec3 getInPointPos() const { return End(reverse); }
  Vec3 getOutPointPos() const { return End(!reverse); }
  /// Both ends: the first one first if it lies at `position`.
  std::array<Vec3, 2> GetPath(Vec3 position) const;

  void AnimateLine(const Gradient& gradient);
  void DisableLine();
  void AnimateLineFinished() { animationFinished = true; }
  bool getAnimateLineFinished() const { return animationFinished; }

 private:
  Vec3 End(bool second) const { return (second ? outPoint : inPoint)->Position(); }

  Ref<SceneObject> inPoint, outPoint;
  /// A pipe that no paint can reach needs none.
  Ref<DrawCompositeLineRenderer1_2> drawCompositeLine;
  bool reverse = false;
  bool animationFinished = false;
};
