/*
 * Runs a balance whose weights change pans in pairs. A drag or two taps lead to an exchange of
 * rest places, sides and parents; then the sums are compared and the beam is turned. Glides of
 * weights and the turn of the beam are routines, and a non-empty tempCor marks one as pending: the
 * beam waits until no weight has one, and input is turned away while the beam has one. Hence a
 * handle must be emptied whenever its routine ends or is called off.
 */
#include "minigames/chapters11_20/chapter12/scale.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kTilt = 10;
constexpr float kPointerRatio = 4;
constexpr int kHeldOrder = 6, kRestingOrder = 5;
/// A tap stays within this many screen pixels of its press.
constexpr float kTapPixels = 0.2f;
const Vec3 kLift{0, 1, 0};
constexpr DragBox kBox = DragBox::Within(6, 5);
// The weights and the beam block the same scale under this one key.
constexpr const char* kMoving = "MoveToStartPos";
}  // namespace

REGISTER_CLASS(Teg_12_4, Component);
REGISTER_CLASS(Vaga_12_4, MiniGameInputController);

void Teg_12_4::Describe(ClassInfo<Teg_12_4>& info) {
  info.Field("mainObj", &Teg_12_4::mainObj)
      .Field("left", &Teg_12_4::left)
      .Field("weight", &Teg_12_4::weight)
      .Field("time", &Teg_12_4::time);
}

void Teg_12_4::OnStart() { startPos = object->Position(); }

void Teg_12_4::OnDisable() {
  // A stopped routine never reaches its own last lines, so the handle, the position and the block
  // are settled here.
  if (!tempCor) return;
  tempCor.Stop();
  tempCor = {};
  object->SetPosition(startPos);
  mainObj->UnblockAnimation(kMoving);
}

void Teg_12_4::ReturnToStartPos() {
  tempCor.Stop();
  // The routine empties tempCor as it ends, but if it ends inside Run, this assignment comes later
  // and puts the spent handle back. Left there, IsGliding would stay true and the beam would wait
  // without end.
  tempCor = Run(MoveToStartPos());
  // A glide that had nothing to do has already ended.
  if (!tempCor.IsRunning()) tempCor = {};
}

void Teg_12_4::SetOrder(int order) { Puzzle::SetOrder(object, order); }

void Teg_12_4::StopGlide() { tempCor.Stop(); }

Routine Teg_12_4::MoveToStartPos() {
  mainObj->BlockAnimation(kMoving);
  lerpValue = 0;
  const Vec3 from = object->Position();
  // The start is fixed, but startPos is read at each step, so a new rest place has to be set
  // before the glide begins.
  co_await Timed(time, [&](float t) { object->SetPosition(Lerp(from, startPos, t)); });
  object->SetPosition(startPos);
  mainObj->UnblockAnimation(kMoving);
  tempCor = {};
}

void Vaga_12_4::Describe(ClassInfo<Vaga_12_4>& info) {
  info.Field("balanceObj", &Vaga_12_4::balanceObj)
      .Field("balanceTas", &Vaga_12_4::balanceTas)
      .Field("kazaljka", &Vaga_12_4::kazaljka)
      .Field("leviTegovi", &Vaga_12_4::leviTegovi)
      .Field("desniTegovi", &Vaga_12_4::desniTegovi)
      .Field("skipObj", &Vaga_12_4::skipObj)
      .Field("tegovi", &Vaga_12_4::tegovi)
      .Field("range", &Vaga_12_4::range)
      .Field("time", &Vaga_12_4::time);
}

void Vaga_12_4::Validate() {
  if (balanceTas.size() != 2) throw ContentError("the beam has two pans");
  if (!balanceObj->Get<Sprite>()) throw ContentError("the beam is drawn: its sprite carries its turn");
  // With no weights both sums would be 0, and the scale would count as balanced at the start.
  if (tegovi.empty()) throw ContentError("it takes weights");
}

void Vaga_12_4::OnStart() {
  ReportStarted("scale_12_4");
  CheckFinish();
}

void Vaga_12_4::OnEnable() {
  MiniGameInputController::OnEnable();
  if (!std::exchange(turnOwed, false)) return;
  int left = 0, right = 0;
  for (const auto& teg : tegovi) (teg->left ? left : right) += teg->weight;
  // Level needs no case: the turn to level follows Finish, and OnDisable leaves a finished scale's
  // turn alone, so none is owed.
  TurnBeam(left > right ? kTilt : -kTilt);
}

void Vaga_12_4::OnDisable() {
  MiniGameInputController::OnDisable();
  // A turn that closing cuts off would keep every later press waiting. The turn after the finish goes on by itself.
  if (finished || !tempCor) return;
  tempCor.Stop();
  tempCor = {};
  // Matches none of the targets 10, -10 and 0, so the owed turn is not taken for one already made.
  angle = -1;
  UnblockAnimation(kMoving);
  turnOwed = true;
}

bool Vaga_12_4::isSomethingMoving() const {
  return std::ranges::any_of(tegovi, [](const auto& teg) { return teg->IsGliding(); });
}

// Left 5 against right 3 turns the beam to 10, 3 against 5 to -10. At 4 against 4 the level is
// finished before the turn to 0 starts, so that closing does not cut this turn off.
void Vaga_12_4::CheckFinish() {
  int right = 0, leftSum = 0;
  for (const auto& teg : tegovi) (teg->left ? leftSum : right) += teg->weight;
  float target = leftSum > right ? kTilt : -kTilt;
  if (leftSum == right) {
    ReportCompleted();
    Finish();
    target = 0;
  }
  TurnBeam(target);
}

void Vaga_12_4::TurnBeam(float moveToAngle) {
  tempCor.Stop();
  // The beam hosts its own turn, so that the turn to level goes on after the finish.
  tempCor = balanceObj->Get<Sprite>()->Run(MoveToStartPos(moveToAngle));
  // If the beam already has this angle, the routine ends inside Run; keeping its handle would make
  // IsTurning turn every press away.
  if (!tempCor.IsRunning()) tempCor = {};
}

Routine Vaga_12_4::MoveToStartPos(float moveToAngle) {
  if (angle == moveToAngle) {
    tempCor = {};
    co_return;
  }
  while (isSomethingMoving()) co_await NextFrame();
  // The wait before this lets swapped weights reach their places first. The handle is already set
  // by then, so input is refused during the wait too.
  BlockAnimation(kMoving);
  Puzzle::React("MoveBalance");
  lerpValue = 0;
  angle = moveToAngle;
  rotation = RotationAboutZ(angle);
  currentRot = balanceObj->LocalRotation();
  const Vec3 base = balanceObj->LocalAngles();
  co_await Timed(time, [&](float t) {
    balanceObj->SetLocalRotation(Slerp(currentRot, rotation, t));
    // The pans come first because the pointer is derived from pan 0: beam at 5, pans at -5,
    // pointer at -4 * -5 = 20.
    SetPans(base);
    kazaljka->SetLocalAngles(-kPointerRatio * balanceTas[0]->LocalAngles());
  });
  balanceObj->SetLocalAngles({0, 0, angle});
  SetPans(base);
  tempCor = {};
  UnblockAnimation(kMoving);
}

void Vaga_12_4::SetPans(Vec3 base) const {
  for (const auto& pan : balanceTas) pan->SetLocalAngles({base.x, base.y, -WrapAngle(balanceObj->LocalAngle())});
}

void Vaga_12_4::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished</color>");
}

void Vaga_12_4::DropSelected() {
  if (!selected) return;
  selected->ReturnToStartPos();
  selected = nullptr;
}

// Measured from the rest place, not from where the weight is, so repeated calls during a drag do
// not raise it further: rest at y 2 means y 3 each time. The glide is stopped first, or it would
// pull the weight back down.
void Vaga_12_4::Lift(Ref<Teg_12_4> teg) const {
  teg->StopGlide();
  teg->object->SetPosition(teg->GetStartPos() + kLift);
}

void Vaga_12_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !blockingBugs.empty()) return;
  if (IsTurning()) {
    tempTeg = nullptr;
    return DropSelected();
  }
  tempTeg = hit.Get<Teg_12_4>();
  dragStartPosition = position;
  // Rest places are taken afresh, as the zone may open elsewhere than it did. The weight chosen by a tap stands lifted.
  for (const auto& teg : tegovi) {
    // A weight under way is not at its rest place, so the one it already has is kept.
    if (teg->IsGliding()) continue;
    // Without taking the lift off, the chosen weight's rest place would climb by one unit with
    // each press.
    teg->SetStartPos(teg == selectedClick ? teg->object->Position() - kLift : teg->object->Position());
  }
  if (!tempTeg) return;
  BlockAnimation("press");
  tempTeg->StopGlide();
  drag.Begin(tempTeg->object, position);
  tempStartPosition = drag.Origin();
  tempTeg->SetOrder(kHeldOrder);
  Puzzle::React("TegPress");
}

void Vaga_12_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished) return;
  if (IsTurning()) {
    tempTeg = nullptr;
    return DropSelected();
  }
  if (!tempTeg) return;
  drag.Follow(position, kBox, object->Parent()->Position());
  clampedPostion = tempTeg->object->Position();

  const Vec3 dragged = tempTeg->object->Position();
  // Compares rest places, since the lifted weight stands a whole unit off and would fall out of a
  // range of 0.4 at once. If the weight found is the one already selected, the glide home begun
  // here is stopped again by Lift below.
  for (const auto& teg : tegovi) {
    if (teg->left == tempTeg->left || Distance2D(teg->GetStartPos(), dragged) >= range) continue;
    if (selected) selected->ReturnToStartPos();
    selected = teg;
    break;
  }
  if (selected) {
    if (Distance2D(selected->GetStartPos(), dragged) < range)
      Lift(selected);
    else
      DropSelected();
  }
  // The press has become a drag, so the earlier choice by tap lapses. If the chosen weight is
  // itself the dragged one, it is just forgotten and left to the finger.
  if (selectedClick && Distance2D(position, dragStartPosition) > kTapPixels) {
    if (selectedClick != tempTeg) selectedClick->ReturnToStartPos();
    selectedClick = nullptr;
  }
}

void Vaga_12_4::Choose(Ref<Teg_12_4> teg) {
  selectedClick = teg;
  // Has to be noted before the lift, or the raised position would become the rest place.
  teg->SetStartPos(teg->object->Position());
  Lift(teg);
}

void Vaga_12_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (IsTurning()) {
    tempTeg = nullptr;
    return DropSelected();
  }
  if (!tempTeg) return;
  // A partner found by dragging outranks a tap; a drag that ends without one sends the weight
  // home.
  if (selected) {
    const Ref<Teg_12_4> other = std::exchange(selected, nullptr);
    Exchange(tempTeg, other);
    CheckFinish();
  } else if (isClick && Distance2D(position, dragStartPosition) < kTapPixels) {
    if (!blockingBugs.empty()) return;
    if (!selectedClick) {
      Choose(tempTeg);
    } else if (selectedClick == tempTeg) {
      tempTeg->ReturnToStartPos();
      selectedClick = nullptr;
    } else if (selectedClick->left == tempTeg->left) {
      selectedClick->ReturnToStartPos();
      Choose(tempTeg);
    } else {
      // The choice is cleared as it is used: the next press would otherwise take the lift off a
      // weight that is no longer raised.
      const Ref<Teg_12_4> other = std::exchange(selectedClick, nullptr);
      Exchange(tempTeg, other);
      CheckFinish();
    }
  } else {
    tempTeg->ReturnToStartPos();
  }
  tempTeg->SetOrder(kRestingOrder);
  UnblockAnimation("press");
  tempTeg = nullptr;
}

// Both weights must come from opposite pans, as moved->left alone picks both parents at the end.
// The sides flip at once, not when the glides end, so CheckFinish can sum right after this call.
void Vaga_12_4::Exchange(Ref<Teg_12_4> moved, Ref<Teg_12_4> other) {
  const Vec3 place = moved->GetStartPos();
  moved->SetStartPos(other->GetStartPos());
  other->SetStartPos(place);
  moved->ReturnToStartPos();
  moved->left = !moved->left;
  other->ReturnToStartPos();
  other->left = !other->left;
  moved->object->SetParent(moved->left ? leviTegovi : desniTegovi);
  other->object->SetParent(moved->left ? desniTegovi : leviTegovi);
}

void Vaga_12_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The beam hosts its own turn, so the skip ends one that is waiting or running, lest it tilt the levelled beam.
  tempCor.Stop();
  tempCor = {};
  UnblockAnimation(kMoving);
  balanceObj->SetLocalAngles(Vec3(0));
  for (const auto& pan : balanceTas) pan->SetLocalAngles(Vec3(0));
  kazaljka->SetLocalAngles(Vec3(0));
  skipObj->SetActive(true);
  Finish();
  // Exchange files swapped weights under these two parents, so they are switched off together with
  // their pan's group.
  leviTegovi->SetActive(false);
  desniTegovi->SetActive(false);
}
