/*
 * Drags the loupe within a box and swings its lenses round in turn. Pressed notes whether the
 * loupe or the lever was hit, Holding moves the loupe, and Released changes the lens on a click
 * and clears both notes. ChangeMonokl then runs over several frames, with the changing flag
 * holding off another change until it ends.
 */
#include "minigames/chapters21_31/chapter28/monocle.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kSwingSeconds = 0.15f;
/// Over the page, and not far up off it.
constexpr DragBox kLoupeBox{-6, 6, -5, 2};
}  // namespace

REGISTER_CLASS(MonoklDrag_28_1, Component);
REGISTER_CLASS(MonoklChange_28_1, Component);
REGISTER_CLASS(MonoklController_28_1, MiniGameInputController);

void MonoklDrag_28_1::Describe(ClassInfo<MonoklDrag_28_1>&) {}
void MonoklChange_28_1::Describe(ClassInfo<MonoklChange_28_1>&) {}

void MonoklController_28_1::MonoklInfo::Describe(ClassInfo<MonoklInfo>& info) {
  info.Field("monokl", &MonoklInfo::monokl)
      .Field("mask", &MonoklInfo::mask)
      .Field("returnAngle", &MonoklInfo::returnAngle)
      .Field("placedAngle", &MonoklInfo::placedAngle);
}

void MonoklController_28_1::Describe(ClassInfo<MonoklController_28_1>& info) {
  info.Field("monokls", &MonoklController_28_1::monokls)
      .Field("currentMonokl", &MonoklController_28_1::currentMonokl)
      .Field("changing", &MonoklController_28_1::changing);
}

void MonoklController_28_1::Validate() {
  if (monokls.empty()) throw ContentError("the loupe needs at least one lens");
  for (const MonoklInfo& each : monokls) {
    if (!each.monokl || !each.mask) throw ContentError("each lens needs its monokl and its mask");
  }
  // currentMonokl indexes the list unchecked when the lens is changed, so it has to start in
  // range.
  if (currentMonokl < 0 || currentMonokl >= std::ssize(monokls)) throw ContentError("no such lens in use");
}

void MonoklController_28_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  tempDrag = hit.Get<MonoklDrag_28_1>();
  if (tempDrag) {
    tempStartPosition = tempDrag->object->Position();
    // Begin gets the press position as well as the loupe, and Holding later asks the same drag for
    // its target.
    drag.Begin(tempDrag->object, position);
    BlockAnimation("press");
    Puzzle::React("monoklPress");
  }
  tempChange = hit.Get<MonoklChange_28_1>();
  if (tempChange) BlockAnimation("pressTwo");
}

void MonoklController_28_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!tempDrag) return;
  clampedPostion = kLoupeBox.Limit(drag.Target(position), object->Position());
  tempDrag->object->SetPosition(clampedPostion);
}

void MonoklController_28_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // A click during a swing is ignored: a second change would alter currentMonokl and turn lenses
  // that are still moving.
  if (tempChange && isClick && !changing) {
    Puzzle::React("switchMonokl");
    const int index = currentMonokl;
    // Moves on before the routine starts, because ChangeMonokl takes the old lens from its
    // argument and the new one from currentMonokl. With three lenses, index 2 is followed by 0.
    currentMonokl = index + 1 == std::ssize(monokls) ? 0 : index + 1;
    Run(ChangeMonokl(index));
  }
  // Let go whether or not the release was a click, since a drag ends here too.
  if (tempDrag) {
    Puzzle::React("monoklRelease");
    UnblockAnimation("press");
    tempDrag = nullptr;
  }
  if (tempChange) {
    UnblockAnimation("pressTwo");
    tempChange = nullptr;
  }
}

Routine MonoklController_28_1::ChangeMonokl(int index) {
  BlockAnimation("ChangeMonokl");
  changing = true;
  const MonoklInfo old = monokls[index];
  const MonoklInfo next = monokls[currentMonokl];
  // Both masks are off during the swing, so no hidden ink shows until the new lens is in place.
  old.mask->SetActive(false);
  next.mask->SetActive(false);
  // Not awaited, so the old lens swings out while the new one swings in, over the same 0.15 s.
  Run(Moves::TurnTo(old.monokl, old.returnAngle, kSwingSeconds));
  co_await Moves::TurnTo(next.monokl, next.placedAngle, kSwingSeconds);
  // The old lens's turn was not waited for, so its end angle is set here rather than assumed.
  old.monokl->SetAngle(old.returnAngle);
  next.monokl->SetAngle(next.placedAngle);
  next.mask->SetActive(true);
  changing = false;
  UnblockAnimation("ChangeMonokl");
}
