// Aids for tuning the layers of a scenery while it runs.
#pragma once

#include "engine/core/component.h"

class ParallaxMove;
class Slider;
class Sprite;
class Text;

/// A panel with a slider and a figure for the rate of each layer.
class ParallaxEditor : public Component {
 public:
  static void Describe(ClassInfo<ParallaxEditor>& info);
  void Validate() override;
  void OnStart() override;

  void ChangeValue(int layer, float rate);
  /// Puts the camera and the layers back where they began.
  void ResetPositions();

 private:
  // One of each for every layer.
  std::vector<Ref<ParallaxMove>> parallaxMove;
  std::vector<Ref<Slider>> sliders;
  std::vector<Ref<Text>> texts;
  std::vector<Ref<SceneObject>> layers;
  Ref<SceneObject> cameraTrans;

  std::vector<Vec3> layerPositions;
  Vec3 cameraPosition{0};
};

/// Sits on a corner of a sprite and records how far that travels, which shows how large the picture must be.
class WorldPointTracker : public Component {
 public:
  enum class Corner { top_right, top_left, bot_right, bot_left };

  static void Describe(ClassInfo<WorldPointTracker>& info);
  void OnStart() override;
  void OnFrame() override;

  Vec2 maxMovement{0}, minMovement{0};

 private:
  void MoveToCorner();

  Ref<Sprite> sprite;
  Corner corner = Corner::top_right;
  Vec3 startPosition{0};
};
