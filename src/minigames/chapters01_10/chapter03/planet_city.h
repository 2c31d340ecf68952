// Level 3.3: the view through a telescope, with a visor to drag over a far city and a wheel that shifts the focus.
// They only show the clues to the level's lock, so neither can be solved.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class Renderer;

/// Marks the visor.
class PlanetCityVizir_3_3 : public Component {};

/// It stands at the centre of the frame in which the visor moves.
class PlanetCity_3_3 : public MiniGameInputController {
 public:
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;

 private:
  Held<PlanetCityVizir_3_3> tempVizir;
  FingerDrag drag;
};

/// The focus wheel. The level starts its looping sound; the wheel only sets the volume.
class RotatePuzzlePiece_3_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RotatePuzzlePiece_3_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 private:
  /// Engages or frees an end stop, and gives the angle that the wheel takes when the finger asks for `wanted`.
  float ApplyStops(float wanted);
  void CrossFade(float fraction) const;

  /// Sharp at the lower stop, half way, and at the upper stop.
  std::vector<Ref<Renderer>> fadeObjectsByValue;
  float minAngle = 0, maxAngle = 240;
  /// How near inside a stop the finger must come to free the wheel from it.
  float angleOffset = 25;

  Held<RotatePuzzlePiece_3_3> tempRotatePuzzlePiece;
  FingerTurn turn;
  bool maxLock = false, minLock = false;
};
