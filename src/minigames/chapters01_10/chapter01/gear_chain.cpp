/*
 * Lets the player drop loose gears on pegs and checks whether they all mesh in one chain with the
 * driving gear. A drop takes the nearest peg that works, swaps with the gear in the way, or sends
 * the gear back; shortly afterwards CheckFinish rebuilds movingZupcanici outwards from the driving
 * gear. That list decides both the win and which way each gear turns, so its first entry must stay
 * the driving gear.
 */
#include "minigames/chapters01_10/chapter01/gear_chain.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kPegReach = 1.2f;
/// Two gears mesh across a gap of up to this.
constexpr float kMeshMargin = 0.2f;
/// A gear itself and its two neighbours; with more the chain jams.
constexpr size_t kMostTouching = 3;
// A shadow lies one order below its gear, so even the shadow of a held gear, at 9, covers the
// resting gears at 8.
constexpr int kHeldOrder = 10, kRestingOrder = 8;
constexpr float kCheckSeconds = 0.02f;
}  // namespace

REGISTER_CLASS(Zupcanik1_4, MiniGameInputController);
REGISTER_CLASS(ZupcanikController1_4, MiniGameInputController);

void Zupcanik1_4::Describe(ClassInfo<Zupcanik1_4>& info) {
  info.Field("hintFinishPos", &Zupcanik1_4::hintFinishPos).Field("mainZupcanik", &Zupcanik1_4::mainZupcanik);
}

float Zupcanik1_4::GetRange() const { return Get<CircleCollider>()->radius * Puzzle::Fit(); }

void Zupcanik1_4::SetSpriteOrder(int index) {
  Puzzle::SetOrder(object, index);
  Puzzle::SetOrder(object->Child(0), index - 1);
}

void ZupcanikController1_4::Describe(ClassInfo<ZupcanikController1_4>& info) {
  info.Field("layerMask", &ZupcanikController1_4::layerMask)
      .Field("otherMask", &ZupcanikController1_4::otherMask)
      .Field("zupcanici", &ZupcanikController1_4::zupcanici)
      .Field("movingZupcanici", &ZupcanikController1_4::movingZupcanici)
      .Field("goldenZupcanik", &ZupcanikController1_4::goldenZupcanik)
      .Field("rotateSpeed", &ZupcanikController1_4::rotateSpeed)
      .Operation("SetGoldBarsActive", &ZupcanikController1_4::SetGoldBarsActive);
}

void ZupcanikController1_4::Validate() {
  // CheckFinish cuts the list to its first entry and starts from there; an empty list would give
  // it an empty gear to follow.
  if (movingZupcanici.empty()) throw ContentError("movingZupcanici must begin with the driving gear");
}

void ZupcanikController1_4::OnStart() { ReportStarted("gears_1_4"); }

void ZupcanikController1_4::OnFrame() {
  if (goldBars) MoveRings();
}

void ZupcanikController1_4::MoveRings() const {
  for (size_t i = 0; i < movingZupcanici.size(); ++i) {
    SceneObject& gear = *movingZupcanici[i]->object;
    // Direction goes by place in the list, so gears that follow each other there turn opposite
    // ways.
    gear.SetLocalAngles(gear.LocalAngles() + (i % 2 == 0 ? -rotateSpeed : rotateSpeed));
  }
}

void ZupcanikController1_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished) return;
  tempZupcanik.Take(hitObject, *this);
  if (!HoldsLooseGear()) return;
  tempZupcanik->SetSpriteOrder(kHeldOrder);
  drag.Begin(tempZupcanik->object, position);
}

void ZupcanikController1_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (HoldsLooseGear()) drag.Follow(position);
}

void ZupcanikController1_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!HoldsLooseGear()) return;
  const Gear gear = tempZupcanik.LetGo();
  Drop(gear, drag.Origin());
  gear->SetSpriteOrder(kRestingOrder);
  droppedIn = Puzzle::Current();
  CheckSoon();
}

void ZupcanikController1_4::Drop(Gear zupcanik, Vec3 returnPos) {
  const Vec2 droppedAt = zupcanik->object->Position();
  auto pegs = Physics::AllInCircle(droppedAt, kPegReach * Puzzle::Fit(), layerMask);
  std::ranges::stable_sort(pegs, {}, [&](Ref<Collider> peg) { return Distance2D(peg->object->Position(), droppedAt); });
  for (const auto peg : pegs) {
    const Vec3 place = peg->object->Position();
    // Any gear reaching into the space the dropped one would fill counts, even if it sits on
    // another peg.
    const auto occupants = GearsIn(place, zupcanik->GetRange(), zupcanik);
    if (occupants.empty()) return zupcanik->object->SetPosition(place);
    if (occupants.size() == 1 && TrySwap(zupcanik, occupants.front()->Get<Zupcanik1_4>(), returnPos)) return;
  }
  zupcanik->object->SetPosition(returnPos);
}

// Both places are tested before either gear moves, so a refused swap changes nothing and Drop can
// try the next peg. The two gears are ignored in the tests because they still lie at their old
// places. Radii may differ, so each gear is tested with its own.
bool ZupcanikController1_4::TrySwap(Gear dropped, Gear other, Vec3 returnPos) {
  if (!other || other->mainZupcanik) return false;
  const Vec3 place = other->object->Position();
  if (!GearsIn(place, dropped->GetRange(), dropped, other).empty()) return false;
  if (!GearsIn(returnPos, other->GetRange(), dropped, other).empty()) return false;
  dropped->object->SetPosition(place);
  other->object->SetPosition(returnPos);
  return true;
}

std::vector<Ref<Collider>> ZupcanikController1_4::GearsIn(Vec2 centre, float radius, Gear ignored,
                                                          Gear alsoIgnored) const {
  auto found = Physics::AllInCircle(centre, radius, otherMask);
  std::erase_if(found, [&](Ref<Collider> collider) {
    const Gear gear = collider->Get<Zupcanik1_4>();
    // A collider without a gear stays in the result, so it keeps a place occupied and counts
    // towards a jam.
    return gear && (gear == ignored || gear == alsoIgnored);
  });
  return found;
}

void ZupcanikController1_4::CheckSoon() {
  CallAfter("CheckFinish", kCheckSeconds, &ZupcanikController1_4::CheckFinish);
}

void ZupcanikController1_4::CheckFinish() {
  std::vector<Gear>& chain = movingZupcanici;
  chain.resize(1);
  // The list grows while it is walked, hence the index: each gear adds the neighbours not yet
  // listed, until no more are found.
  for (size_t i = 0; i < chain.size(); ++i) {
    // At a scale of 1, gears of radius 1 mesh with their centres 2.1 apart but not 2.3, since the
    // circle of 1.2 then falls short.
    const auto touching = GearsIn(chain[i]->object->Position(), chain[i]->GetRange() + kMeshMargin * Puzzle::Fit());
    if (touching.size() > kMostTouching) return;
    for (const auto collider : touching) {
      const Gear gear = collider->Get<Zupcanik1_4>();
      if (gear && std::ranges::find(chain, gear) == chain.end()) chain.push_back(gear);
    }
  }
  // The driving gear is not among the loose ones: with five of those, the chain must hold six.
  if (chain.size() != zupcanici.size() + 1) return;
  ReportCompleted();
  Finish();
}

void ZupcanikController1_4::Finish() {
  finished = true;
  Puzzle::Finish(droppedIn);
  Log::Info("<color=green>Finished!</color>");
  // This comes after the count, and the next check drops it again.
  movingZupcanici.push_back(goldenZupcanik);
}

void ZupcanikController1_4::SetGoldBarsActive() {
  goldBars = true;
  // Checking now fills the list, so gears that already mesh start turning without waiting for a
  // drop.
  CheckFinish();
}

void ZupcanikController1_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const Gear gear : zupcanici) gear->HintDonePos();
  // This check rebuilds the chain from the places the gears have just been given.
  CheckSoon();
  Finish();
}
