// Level 6.3: one curved track of the flower molds' board.
#pragma once

#include "engine/core/component.h"

class LineRenderer;

/// A Bezier curve through the world positions of four handles.
class BezierLine6_3 : public Component {
 public:
  static void Describe(ClassInfo<BezierLine6_3>& info);
  void OnEnable() override;
  void OnStart() override;

  /// Reads the handles again.
  void RefreshLine();
  Vec3 CalculatePosition(float t) const;

  // For laying tracks out: make the handles at the control points, or put them back there.
  void CreateChildren();
  void FixChildren();

  /// `precision` + 1 samples, from start to end.
  std::vector<Vec3> linePoints;
  int precision = 300;

 private:
  void GenerateLine();

  Vec3 startPoint{0}, endPoint{-2, 2, 0}, startTangent{0}, endTangent{0};
  Ref<SceneObject> startPointObject, endPointObject, startTangentObject, endTangentObject;
  /// Shows the samples as a line.
  bool drawLine = false;

  Ref<LineRenderer> _lr;
};
