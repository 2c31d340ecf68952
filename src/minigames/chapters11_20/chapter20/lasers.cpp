/*
 * Moves emblems round octagons and finds out by physics queries which beams are lit. A tap reaches
 * RotateAmblems, which looks up the emblems now at the octagon's three places; RotateAmblemsCor
 * then moves them round, refreshes beams and glows and checks for the end. Whether a beam is lit
 * is kept only as the active state of its zrak object, so CheckLaser has to run on the moved
 * emblems before CheckFinish asks allLasersGood. The rotation flag makes releases start no new
 * turn while one is under way.
 */
#include "minigames/chapters11_20/chapter20/lasers.h"

#include <set>

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How near a place an emblem is found.
constexpr float kPlaceReach = 0.2f;
}  // namespace

REGISTER_CLASS(OctagonClick_20_4, Component);
REGISTER_CLASS(Amblem_20_4, Component);
REGISTER_CLASS(OctagonMinigame_20_4, MiniGameInputController);

void OctagonClick_20_4::Describe(ClassInfo<OctagonClick_20_4>& info) {
  info.Field("pressSprite", &OctagonClick_20_4::pressSprite)
      .Field("zrak", &OctagonClick_20_4::zrak)
      .Field("rotateGroupPos", &OctagonClick_20_4::rotateGroupPos)
      .Operation("SetSprite", &OctagonClick_20_4::SetSprite)
      .Operation("SetZrak", &OctagonClick_20_4::SetZrak);
}

void OctagonClick_20_4::Validate() {
  if (!pressSprite || !zrak) throw ContentError("an octagon needs its pressSprite and its glow, zrak");
  // RotateAmblems hands on exactly three emblems, one found at each place.
  if (rotateGroupPos.size() != 3) throw ContentError("an octagon turns three emblem places");
}

void Amblem_20_4::Laser::Describe(ClassInfo<Laser>& info) {
  info.Field("triggerPoint", &Laser::triggerPoint).Field("zrak", &Laser::zrak);
}

void Amblem_20_4::Describe(ClassInfo<Amblem_20_4>& info) {
  info.Field("range", &Amblem_20_4::range).Field("allLasers", &Amblem_20_4::allLasers);
}

std::vector<Ref<OctagonClick_20_4>> Amblem_20_4::TouchedAt(const Laser& laser) const {
  std::vector<Ref<OctagonClick_20_4>> touched;
  for (const Ref<Collider> collider : Physics::AllInCircle(laser.triggerPoint->Position(), range, LayerMask::All())) {
    if (const auto octagon = collider->Get<OctagonClick_20_4>()) touched.push_back(octagon);
  }
  return touched;
}

void Amblem_20_4::CheckLaser() const {
  // One octagon within range of the beam's end is enough to light it.
  for (const Laser& laser : allLasers) laser.zrak->SetActive(!TouchedAt(laser).empty());
}

bool Amblem_20_4::allLasersGood() const {
  // Reads what CheckLaser last showed and measures nothing itself; an emblem without beams counts
  // as good.
  return std::ranges::all_of(allLasers, [](const Laser& laser) { return laser.zrak->IsActive(); });
}

void Amblem_20_4::TurnOffLasers() const {
  for (const Laser& laser : allLasers) laser.zrak->SetActive(false);
}

std::vector<Ref<OctagonClick_20_4>> Amblem_20_4::getClickList() const {
  std::vector<Ref<OctagonClick_20_4>> list;
  for (const Laser& laser : allLasers) std::ranges::copy(TouchedAt(laser), std::back_inserter(list));
  return list;
}

void OctagonMinigame_20_4::Describe(ClassInfo<OctagonMinigame_20_4>& info) {
  info.Field("clickObjects", &OctagonMinigame_20_4::clickObjects)
      .Field("allAmblems", &OctagonMinigame_20_4::allAmblems)
      .Field("layerMask", &OctagonMinigame_20_4::layerMask)
      .Field("normalAmblems", &OctagonMinigame_20_4::normalAmblems)
      .Field("finalAmblems", &OctagonMinigame_20_4::finalAmblems)
      .Field("time", &OctagonMinigame_20_4::time)
      .Operation("SetCompleted", &OctagonMinigame_20_4::SetCompleted);
}

void OctagonMinigame_20_4::Validate() {
  if (clickObjects.empty() || allAmblems.empty()) throw ContentError("the board needs its octagons and its emblems");
  if (!normalAmblems || !finalAmblems) throw ContentError("the board needs normalAmblems and finalAmblems");
}

void OctagonMinigame_20_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  // Here completed means that the board is awake, not that it is solved; finished marks the end.
  if (!completed || finished) return;
  tempOctagonClick = hit.Get<OctagonClick_20_4>();
  if (!tempOctagonClick) return;
  tempOctagonClick->SetSprite(true);
  BlockAnimation("press");
}

void OctagonMinigame_20_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const auto octagon = std::exchange(tempOctagonClick, nullptr);
  if (!octagon) return;
  octagon->SetSprite(false);
  UnblockAnimation("press");
  // A tap during a turn still shows the press picture but starts nothing, as the emblems are then
  // between places.
  if (isClick && !rotation) RotateAmblems(octagon);
}

void OctagonMinigame_20_4::RotateAmblems(Ref<OctagonClick_20_4> amblem) {
  std::vector<Ref<Amblem_20_4>> found;
  // Emblems wander from place to place, so which one stands where is looked up anew for each tap.
  // All three must be found, or nothing moves.
  for (const Ref<SceneObject> place : amblem->rotateGroupPos) {
    Ref<Amblem_20_4> there;
    for (const Ref<Collider> collider : Physics::AllInCircle(place->Position(), kPlaceReach, layerMask)) {
      if ((there = collider->Get<Amblem_20_4>())) break;
    }
    if (!there) {
      Log::Error("<color=red>No emblem at {}</color>", place->Whereabouts());
      return;
    }
    found.push_back(there);
  }
  Run(RotateAmblemsCor(found[0], found[1], found[2]));
}

Routine OctagonMinigame_20_4::RotateAmblemsCor(Ref<Amblem_20_4> amblemOne, Ref<Amblem_20_4> amblemTwo,
                                               Ref<Amblem_20_4> amblemThree) {
  rotation = true;
  BlockAnimation("RotateAmblemsCor");
  Puzzle::React("KugliceRotate");
  const Ref<Amblem_20_4> emblems[] = {amblemOne, amblemTwo, amblemThree};
  Vec3 from[3];
  // The beams go dark for the turn, and all starts are saved before anything moves, as each emblem
  // heads for another's start: 0 to 1, 1 to 2 and 2 to 0.
  for (int i = 0; i < 3; ++i) {
    emblems[i]->TurnOffLasers();
    from[i] = emblems[i]->object->Position();
  }
  co_await Timed(time, [&](float t) {
    // Comes before this step's move, so the glow shows the positions of the step before; the call
    // after the turn brings it up to date.
    CheckGlow();
    for (int i = 0; i < 3; ++i) emblems[i]->object->SetPosition(Lerp(from[i], from[(i + 1) % 3], t));
  });
  // Only these three have moved, so the other emblems' beams are left as they are.
  for (const Ref<Amblem_20_4> emblem : emblems) emblem->CheckLaser();
  CheckGlow();
  CheckFinish();
  rotation = false;
  UnblockAnimation("RotateAmblemsCor");
}

void OctagonMinigame_20_4::CheckGlow() const {
  // Several beams may touch the same octagon; the set holds it once, and octagons missing from it
  // have their glow put out.
  std::set<const OctagonClick_20_4*> touched;
  for (const Ref<Amblem_20_4> emblem : allAmblems) {
    for (const Ref<OctagonClick_20_4> octagon : emblem->getClickList()) touched.insert(octagon.Pointer());
  }
  for (const Ref<OctagonClick_20_4> octagon : clickObjects) octagon->SetZrak(touched.contains(octagon.Pointer()));
}

void OctagonMinigame_20_4::CheckFinish() {
  if (!std::ranges::all_of(allAmblems, [](Ref<Amblem_20_4> emblem) { return emblem->allLasersGood(); })) return;
  ReportCompleted();
  Finish();
}

void OctagonMinigame_20_4::Finish() {
  Log::Info("<color=green> Finished </color>");
  finished = true;
  Puzzle::Finish();
}

void OctagonMinigame_20_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The solved drawing takes the place of the emblems, so a skip needs no beam check before
  // Finish.
  normalAmblems->SetActive(false);
  finalAmblems->SetActive(true);
  Finish();
}
