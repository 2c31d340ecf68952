// Level 21.4: a crank on the stump that the finger winds clockwise. Half a turn grows the first box to its full size,
// the next half turn the second; then the crank is wound. It is a toy: nothing in the level waits for it.
#pragma once

#include "minigames/framework/mechanics/dial.h"
#include "minigames/framework/mechanics/turn_loop.h"
#include "minigames/framework/mini_game_input_controller.h"

/// On the crank itself, which it turns.
class BoxController_21_4 final : public MiniGameInputController {
 public:
  BoxController_21_4();
  static void Describe(ClassInfo<BoxController_21_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  /// Only hushes the crank's creak.
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void OnDisable() override;

 private:
  Ref<SceneObject> boxLevel1, boxLevel2;
  /// The most that one hold event turns it, in degrees.
  float rotationSpeed = 4;
  float deltaRotation = 0;
  float mappedScale = 0;
  bool firstDone = false;
  bool secondDone = false;
  Ratchet ratchet;
  TurnLoop creak;
};
