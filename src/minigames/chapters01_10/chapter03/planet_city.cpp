/*
 * Drags a visor inside a box and turns a focus wheel between two end stops, fading three pictures
 * as it goes. While the wheel is held, the angle the finger asks for passes through `ApplyStops`,
 * and the result sets the fade, the wheel and the loudness of its sound. The two lock flags last
 * from one call to the next, so the result depends on earlier angles too.
 */
#include "minigames/chapters01_10/chapter03/planet_city.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/chapters01_10/chapter03/turning.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr DragBox kFrame = DragBox::Within(3.25f, 3);
constexpr size_t kPictures = 3;
/// A picture has faded out this far, as a fraction of the whole turn, from where it is sharp.
constexpr float kFocusDepth = 0.25f;
/// Degrees a frame at which the wheel is loudest.
constexpr float kFullVolumeTurn = 3;
}  // namespace

REGISTER_CLASS(PlanetCityVizir_3_3, Component);
REGISTER_CLASS(PlanetCity_3_3, MiniGameInputController);
REGISTER_CLASS(RotatePuzzlePiece_3_3, MiniGameInputController);

void PlanetCity_3_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!tempVizir.Take(hitObject, *this)) return;
  drag.Begin(tempVizir->object, position);
  Puzzle::React("VizirClicked");
}

void PlanetCity_3_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (tempVizir) drag.Follow(position, kFrame, object->Position());
}

void RotatePuzzlePiece_3_3::Describe(ClassInfo<RotatePuzzlePiece_3_3>& info) {
  info.Field("fadeObjectsByValue", &RotatePuzzlePiece_3_3::fadeObjectsByValue)
      .Field("angleOffset", &RotatePuzzlePiece_3_3::angleOffset)
      .Field("minAngle", &RotatePuzzlePiece_3_3::minAngle)
      .Field("maxAngle", &RotatePuzzlePiece_3_3::maxAngle);
}

void RotatePuzzlePiece_3_3::Validate() {
  if (fadeObjectsByValue.size() != kPictures) throw ContentError("a focus wheel takes three pictures");
  // `CrossFade` divides by `maxAngle`, which these checks keep above 0.
  if (minAngle < 0 || maxAngle <= minAngle || maxAngle >= 360) throw ContentError("its stops must rise within a turn");
}

void RotatePuzzlePiece_3_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  Log::Info("{}", turn.Origin());
  turn.Begin(object, position);
  if (tempRotatePuzzlePiece.Take(hitObject)) Puzzle::React("FocusWheel");
}

void RotatePuzzlePiece_3_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!tempRotatePuzzlePiece) return;
  const float before = object->Angle();
  const float angle = ApplyStops(turn.Target(position));
  CrossFade(angle / maxAngle);
  object->SetAngle(angle);
  // Measures the wheel's own turn and not the finger's, so a wheel held at a stop is silent. A
  // turn of 1.5 degrees in a frame gives half volume.
  Puzzle::SetVolume(SoundItem::SkyRoom_Minigame3_Focus_wheel, NoticeableTurn(before, angle) / kFullVolumeTurn);
}

void RotatePuzzlePiece_3_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  Puzzle::SetVolume(SoundItem::SkyRoom_Minigame3_Focus_wheel, 0);
}

// A lock lasts until the finger is between the stops and within `angleOffset` of the locked one.
// With stops at 0 and 240 and an offset of 25, a wheel locked at 240 stays there for 310 and for
// 10, and comes free at 216.
float RotatePuzzlePiece_3_3::ApplyStops(float wanted) {
  if (maxLock) {
    maxLock = wanted <= maxAngle - angleOffset || wanted >= maxAngle;
  } else if (minLock) {
    minLock = wanted <= minAngle || wanted >= minAngle + angleOffset;
  } else {
    // The dead part of the circle is shared between the two stops.
    const float divide = (maxAngle + 360) / 2;
    // With a `maxAngle` of 240 the dead part divides at 300: 270 catches on the upper stop, 310 on
    // the lower.
    maxLock = wanted >= maxAngle && wanted < divide;
    minLock = wanted >= divide || wanted < minAngle;
  }
  if (maxLock) return maxAngle;
  return minLock ? minAngle : wanted;
}

void RotatePuzzlePiece_3_3::CrossFade(float fraction) const {
  for (size_t i = 0; i < kPictures; ++i) {
    const float sharpAt = static_cast<float>(i) / (kPictures - 1);
    // At a fraction of 0.4 the middle picture is 0.1 from sharp and gets an alpha of 0.6, while
    // the other two are clamped to 0.
    fadeObjectsByValue[i]->color.a = Clamp01(1 - std::abs(fraction - sharpAt) / kFocusDepth);
  }
}
