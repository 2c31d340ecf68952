/*
 * Turns drags and clicks on a few scene objects into movement and reactions. Dragging the lamp
 * sets its angle; the liana reads that angle back each frame and derives its own place and stretch
 * from it. The wheel keeps two flags that decide which reaction a turn sets off, and the gold
 * measures its drag from the point where the press began.
 */
#include "minigames/chapters01_10/chapter07/throne_room_props.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"
#include "scene/tasks/task_condition.h"

namespace {

/// A pair of values that changes evenly with the lamp's angle.
struct Slope {
  Vec2 At(float degrees) const { return perDegree * degrees + atZero; }

  Vec2 perDegree, atZero;
};

constexpr float kSlackAngle = 330;
constexpr Slope kPlaceAboveSlack{{0.020466667f, 0.0037666666f}, {-0.618f, -0.551f}};
constexpr Slope kPlaceOtherwise{{-0.002069697f, 0.00018787879f}, {7.495091f, 0.73736364f}};
// At 360 degrees this gives a scale of about (1, 1); at 330 it gives about (0.62, 1.12), narrower
// and longer.
constexpr Slope kStretch{{0.0127822235f, -0.0039132f}, {-3.6016004f, 2.408752f}};

}  // namespace

REGISTER_CLASS(Kandilo7_2, InteractableObject);
REGISTER_CLASS(Lijana7_2, Component);
REGISTER_CLASS(CustomHint_7_3, Component);
REGISTER_CLASS(Zlato7_4, InteractableObject);

void Kandilo7_2::Describe(ClassInfo<Kandilo7_2>& info) {
  info.Field("enableSwing", &Kandilo7_2::enableSwing)
      .Field("maxRotationZ", &Kandilo7_2::maxRotationZ)
      .Field("rotationMultiplyer", &Kandilo7_2::rotationMultiplyer);
}

void Kandilo7_2::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  Log::Info("Kandilo OnMouseDrag enableSwing={}", enableSwing ? "True" : "False");
  const float aside = Puzzle::ToWorld(mousePosition).x - object->Position().x;
  // The angle comes from the finger's offset alone, not from the previous angle, so a finger level
  // with the lamp's x brings it back to 0.
  object->SetAngle(Clamp(rotationMultiplyer * aside, -maxRotationZ, maxRotationZ));
}

void Lijana7_2::Describe(ClassInfo<Lijana7_2>& info) { info.Field("kandilo", &Lijana7_2::kandilo); }

void Lijana7_2::OnFrame() {
  if (!kandilo) return;
  const float angle = kandilo->Angle();
  Log::Info("kandilo_rotation {}", angle);
  object->SetLocalPosition(WithZ((angle > kSlackAngle ? kPlaceAboveSlack : kPlaceOtherwise).At(angle), 0));
  object->SetLocalScale(WithZ(kStretch.At(angle), 1));
}

void CustomHint_7_3::Describe(ClassInfo<CustomHint_7_3>& info) {
  info.Field("punBazen", &CustomHint_7_3::punBazen)
      .Field("prahSipan", &CustomHint_7_3::prahSipan)
      .Operation("TocakOkrenut", &CustomHint_7_3::TocakOkrenut)
      .Operation("SetPrahSipan", &CustomHint_7_3::SetPrahSipan);
}

void CustomHint_7_3::TocakOkrenut() {
  Log::Info("TOCAK CLICK!");
  // Powder in an empty pool does not stop the wheel yet: one more turn fills the pool, and after
  // that a turn changes nothing.
  if (prahSipan && punBazen) return Puzzle::React("tocakClick");
  // Must come before the flag flips: a turn that finds the pool empty sends Normal, and the next
  // one, which drains it, sends Undone.
  ReactionController::instance->InvokeReaction("tocak okrenut",
                                               punBazen ? CompletionType::Undone : CompletionType::Normal);
  punBazen = !punBazen;
  SingleLevelController::instance->CheckFakeCondition(ConditionEvent::Clicked, "rucka namestena");
  SingleLevelController::instance->RefreshTaskCollection();
}

void Zlato7_4::Describe(ClassInfo<Zlato7_4>& info) {
  info.Field("swipeDistance", &Zlato7_4::swipeDistance).Field("dropSpot", &Zlato7_4::dropSpot);
}

void Zlato7_4::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  startPosition = mousePosition;
}

void Zlato7_4::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // Either direction counts, and a slow shove adds up because the start point stays fixed during
  // the drag.
  const float distance = std::abs(mousePosition.x - startPosition.x);
  Log::Info("zlato swipe distance {}", distance);
  if (distance > swipeDistance) ObjectSwiped();
}
