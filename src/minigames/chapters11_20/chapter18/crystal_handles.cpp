/*
 * Fades a handle once its line reports arrival and announces whether it came first or second.
 */
#include "minigames/chapters11_20/chapter18/crystal_handles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/effects/fade_in_out.h"

REGISTER_CLASS(RucicaHelper_18_4, Component);

void RucicaHelper_18_4::Describe(ClassInfo<RucicaHelper_18_4>& info) {
  info.Field("otherRucica", &RucicaHelper_18_4::otherRucica)
      .Field("myFadeInOutSprite", &RucicaHelper_18_4::myFadeInOutSprite);
}

void RucicaHelper_18_4::OnFrame() {
  if (!line.Arrived()) return;
  if (myFadeInOutSprite) myFadeInOutSprite->FadeOutSprite();
  // An other handle already done makes this one second; without one set, it counts as first.
  Puzzle::React(otherRucica && otherRucica->isDoneDrag() ? "kristalDva" : "kristalJedan");
}
