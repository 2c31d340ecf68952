// A row of bolts in the cell's lock. A tap moves a bolt on to the next of the heights that all of them share, round and
// round; the lock opens when every bolt stands at its own.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

/// A bolt. It glides towards the height of its position in every frame, also once the lock is open.
class SliderObject final : public Component {
 public:
  static void Describe(ClassInfo<SliderObject>& info);
  void OnFrame() override;

  int NextPosition();
  int GetCurrentPosition() const { return CURRENT_POSITION; }

  int FINISH_INDEX = 0;
  int CURRENT_POSITION = 1;
};

class Slider_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Slider_MG>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckIfFinished();
  void Finish();

  static inline Instance<Slider_MG> instance;

  /// The heights: a bolt takes the y and z of the one its index names.
  std::vector<Ref<SceneObject>> positions;
  std::vector<Ref<SliderObject>> sliders;
  /// The share of the way that a bolt closes in a second.
  float SLIDER_MOVE_SPEED = 8;
  bool finished = false;
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
};
