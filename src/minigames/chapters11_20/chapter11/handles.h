// Level 11.1: four handles to be pulled in one order. A right pull lights its handle; a wrong one puts every light out.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class RuckaObject11_1 final : public Component {
 public:
  static void Describe(ClassInfo<RuckaObject11_1>& info);

  /// From 0 to 3.
  int index = 0;
};

class RuckeController11_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RuckeController11_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnDisable() override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Shows or hides the lit marks of one handle: the children of its resting picture.
  void SetHandleState(int index, bool state);
  void DidFinish();

 private:
  Routine AnimateHandle(int index);
  /// The handle at rest, as it is when no pull is running.
  void Rest(int index);

  Ref<RuckaObject11_1> tempTile;
  std::vector<int> solution = {1, 3, 2, 0};
  int currentPosition = 0;
  /// By handle number: at rest, its children the lit marks; and drawn pulled down.
  std::vector<Ref<SceneObject>> normalPositions;
  std::vector<Ref<SceneObject>> activePositions;
};
