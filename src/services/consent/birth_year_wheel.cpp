#include "services/consent/birth_year_wheel.h"

#include "engine/assets/describe.h"
#include "services/consent/neutral_age_screen_controller.h"

REGISTER_CLASS(BirthYearWheel, Component);

void BirthYearWheel::Describe(ClassInfo<BirthYearWheel>& info) { info.Field("screen", &BirthYearWheel::screen); }

void BirthYearWheel::OnDragBegin(const PointerEvent& event) { grip = object->ToLocal(event.world).y; }

void BirthYearWheel::OnDrag(const PointerEvent& event) {
  if (!grip) return;
  const float along = object->ToLocal(event.world).y, pitch = screen->RowPitch();
  // Drawn up, the rows below come to the middle, and they hold the earlier years.
  while (along - *grip >= pitch) {
    *grip += pitch;
    screen->TurnOneYear(-1);
  }
  while (*grip - along >= pitch) {
    *grip -= pitch;
    screen->TurnOneYear(1);
  }
}

void BirthYearWheel::OnWheel(float notches) {
  // Turned away from the player, the wheel rolls down and brings the later years.
  notchesLeft += notches;
  for (; notchesLeft >= 1; notchesLeft -= 1) screen->TurnOneYear(1);
  for (; notchesLeft <= -1; notchesLeft += 1) screen->TurnOneYear(-1);
}
