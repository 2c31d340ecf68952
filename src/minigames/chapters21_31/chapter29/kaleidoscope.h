// Level 29.2: the rings of a kaleidoscope, turned by the finger round their centre. Each hums the louder the faster it
// turns, and clicks into the nearest of ten places when let go. Nothing is right or wrong: it is there to be played
// with.
#pragma once

#include <optional>

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/turn_loop.h"
#include "minigames/framework/mini_game_input_controller.h"

class Kaleidoskop_Rotate_29_2 final : public Component {
 public:
  static void Describe(ClassInfo<Kaleidoskop_Rotate_29_2>& info);

  /// Its hum: 0 the outer, 1 the small, 2 the key's; any other number none.
  int ID = 0;
};

class Kaleidoskop_Controller_29_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Kaleidoskop_Controller_29_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The rings are never checked.
  void CheckFinish() {}
  void Finish();

 private:
  Routine ReturnToPos(Ref<Kaleidoskop_Rotate_29_2> returnPiece, int index);

  Ref<Kaleidoskop_Rotate_29_2> tempRotate;
  bool finished = false;
  /// The angle between two of a ring's places.
  float degreesPerSecond = 36;
  /// Off while a ring clicks into place: every touch is ignored meanwhile.
  bool canClick = true;
  FingerTurn turn;
  std::optional<TurnLoop> hum;
};
