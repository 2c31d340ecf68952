// Level 28.5: a handle dragged through a maze to its way out. The handle rides on a ball that chases the finger at a
// limited speed, so that the walls stop it and it slides along them; it is out once it comes near the exit while held.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mini_game_input_controller.h"

class Body;

/// What the finger takes hold of.
class LabyrinthPiece_28_5 final : public Component {
 public:
  static void Describe(ClassInfo<LabyrinthPiece_28_5>& info);
};

class LabyrinthController_28_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<LabyrinthController_28_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Puts the handle on the exit and finishes.
  void Finish();

 private:
  /// The ball that the walls stop.
  Ref<Body> rb;
  /// Units a second.
  float followSpeed = 100;
  Ref<LabyrinthPiece_28_5> piece;
  Ref<SceneObject> endPos;
  Held<LabyrinthPiece_28_5> tempPiece;
  bool finished = false;
};
