/*
 * Sends sparks across the diamonds while one of them is held, and builds or strips the diamonds as
 * sparks hit them. The controller's hold creates each spark with a colour and a direction; the
 * spark then moves itself until it hits a diamond or leaves the band. A hit changes the diamond's
 * part index, and the last part makes it settle, slide level and ask the controller whether all
 * are finished. A skip completes the remaining diamonds directly and joins the same ending, which
 * also clears the sparks still in flight.
 */
#include "minigames/chapters11_20/chapter18/diamond_particles.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/dragging/draggable_on_line_object.h"

namespace {
constexpr float kSpreadX = 1;
constexpr float kSpreadY = 4.3f;
/// A spark that flies past the diamonds goes once it is this far from the middle.
constexpr float kBand = 5;
}  // namespace

REGISTER_CLASS(DiamondParticleController_18_3, MiniGameInputController);
REGISTER_CLASS(DiamondObj_18_3, Component);
REGISTER_CLASS(Particle_18_3, Component);

void DiamondParticleController_18_3::Describe(ClassInfo<DiamondParticleController_18_3>& info) {
  using Self = DiamondParticleController_18_3;
  info.Field("particlePrefab", &Self::particlePrefab)
      .Field("particleHolder", &Self::particleHolder)
      .Field("diamonds", &Self::diamonds)
      .Field("spawnTimer", &Self::spawnTimer);
}

void DiamondParticleController_18_3::Validate() {
  if (particlePrefab->ChildCount() < 2 || particlePrefab->Child(0)->ChildCount() == 0 ||
      particlePrefab->Child(1)->ChildCount() == 0)
    throw ContentError("a spark has a red look and another under its first two children");
  if (!particlePrefab->Get<Particle_18_3>()) throw ContentError("a spark carries a Particle_18_3");
  if (diamonds.empty()) throw ContentError("it takes a diamond or more");
  for (const auto diamond : diamonds) {
    if (diamond->diamondParts.size() < 2) throw ContentError("a diamond is built of two parts or more");
    // With three parts the start may be 1 at most. A diamond that began at the last index would
    // have to lose a part before it could settle, as AddNextPart returns early there.
    if (diamond->currentState >= std::ssize(diamond->diamondParts) - 1)
      throw ContentError("a diamond must not start whole");
  }
}

void DiamondParticleController_18_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempDiamond = hit.Get<DiamondObj_18_3>();
  if (!tempDiamond) return;
  BlockAnimation("press");
  if (!tempDiamond->finished) Puzzle::React("DiamondPress");
}

void DiamondParticleController_18_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempDiamond || tempDiamond->finished) return;
  SpawnParticles(tempDiamond->redDiamond);
}

void DiamondParticleController_18_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempDiamond && !tempDiamond->finished) Puzzle::React("DiamondRelease");
  if (tempDiamond) UnblockAnimation("press");
  tempDiamond = nullptr;
}

void DiamondParticleController_18_3::SpawnParticles(bool red) {
  // Time runs down just while an unfinished diamond is held. With 0.55 left and steps of 0.1, six
  // calls use it up and the seventh makes a spark.
  if (timer > 0) {
    timer -= Clock::Delta();
    return;
  }
  const float dx = Rng().Range(-kSpreadX, kSpreadX);
  const float dy = Rng().Range(-kSpreadY, kSpreadY) * Puzzle::Fit();
  const Ref<SceneObject> spark = particlePrefab->CopyAt(object->Position() + Vec3(dx, dy, 0), 0, particleHolder);
  const auto particle = spark->Get<Particle_18_3>();
  // The spark's own colour is drawn by lot and decides whether it helps or harms; the held
  // diamond's colour sets just the direction below.
  particle->red = Rng().Range(0.0f, 1.0f) > 0.5f;
  const Ref<SceneObject> looks = spark->Child(particle->red ? 0 : 1);
  looks->Child(Rng().Range(0, looks->ChildCount()))->SetActive(true);
  particle->left = red;
  // Comes last, when the spark already has its colour, look and direction.
  spark->SetActive(true);
  timer = spawnTimer;
}

bool DiamondParticleController_18_3::isDone() const {
  return std::ranges::all_of(diamonds, [](const auto& diamond) { return diamond->finished; });
}

void DiamondParticleController_18_3::CheckFinish() {
  if (!isDone()) return;
  ReportCompleted();
  Finish();
}

void DiamondParticleController_18_3::Finish() {
  finished = true;
  DeleteAllParticles();
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void DiamondParticleController_18_3::DeleteAllParticles() {
  // Counts down, so that a child leaving the list cannot shift the ones still to be visited.
  for (int i = particleHolder->ChildCount() - 1; i >= 0; --i) particleHolder->Child(i)->Destroy();
}

void DiamondParticleController_18_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const auto diamond : diamonds) diamond->ForceFinish();
  Finish();
}

void DiamondObj_18_3::Describe(ClassInfo<DiamondObj_18_3>& info) {
  using Self = DiamondObj_18_3;
  info.Field("instance", &Self::instance)
      .Field("redDiamond", &Self::redDiamond)
      .Field("diamondParts", &Self::diamondParts)
      .Field("metalPreko", &Self::metalPreko)
      .Field("currentState", &Self::currentState)
      .Field("time", &Self::time);
}

void DiamondObj_18_3::OnTriggerEnter(Ref<Collider> other) {
  const auto particle = other->object->Get<Particle_18_3>();
  if (finished || !particle || particle->done) return;
  // Marked before anything else happens, so a second contact by the same spark is not counted
  // again.
  particle->done = true;
  Puzzle::React("DiamondHit");
  if (particle->red == redDiamond) {
    AddNextPart();
  } else {
    RemoveOne();
  }
  other->object->Destroy();
}

void DiamondObj_18_3::AddNextPart() {
  // The index names the last part shown. With four parts, a hit at 2 shows part 3, the last, and
  // settles the diamond; at 3 there is nothing to add.
  if (currentState >= std::ssize(diamondParts) - 1) return;
  diamondParts[++currentState]->SetActive(true);
  if (currentState < std::ssize(diamondParts) - 1) return;
  // Must come before CheckFinish, which reads the finished flag that Settle sets.
  Settle();
  instance->CheckFinish();
}

void DiamondObj_18_3::RemoveOne() {
  if (currentState <= 0) return;
  // Hides the part at the index and then steps back, so 2 hides part 2 and leaves 1; the guard
  // above keeps part 0.
  diamondParts[currentState--]->SetActive(false);
}

void DiamondObj_18_3::ForceFinish() {
  // Diamonds that are already whole have settled, and must not start a second slide.
  if (finished) return;
  for (const auto part : diamondParts) part->SetActive(true);
  currentState = std::ssize(diamondParts) - 1;
  Settle();
}

void DiamondObj_18_3::Settle() {
  if (const auto line = Get<DraggableOnLineObject>()) {
    // Dragging and hits are both shut off before the slide, so neither can disturb it.
    line->isActive = false;
    line->SetEnabled(false);
  }
  if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  Run(goBackToPos());
  finished = true;
}

Routine DiamondObj_18_3::goBackToPos() {
  instance->BlockAnimation("goBackToPos");
  lerpValue = 0;
  // Level with the middle of the close-up, which stands where the zone is.
  const Vec3 start = object->LocalPosition();
  // Just the height changes: x and depth stay as they were when the diamond settled.
  slideEnd = {start.x, 0, start.z};
  sliding = true;
  // The last step may stop short of the end: with time 0.3 and steps of 0.2 the diamond is placed
  // at 0 and two thirds of the way, and Land() supplies the exact end.
  while (lerpValue <= time) {
    object->SetLocalPosition(Lerp(start, slideEnd, std::clamp(lerpValue / time, 0.0f, 1.0f)));
    lerpValue += Clock::Delta();
    co_await NextFrame();
  }
  Land();
}

void DiamondObj_18_3::Land() {
  // Cleared here for both ways of landing, so a later OnDisable does not land the diamond again.
  sliding = false;
  if (metalPreko) metalPreko->SetActive(true);
  object->SetLocalPosition(slideEnd);
  instance->UnblockAnimation("goBackToPos");
}

void DiamondObj_18_3::OnDisable() {
  // Put away in mid-slide, it lands at once, so that it is level and covered when it shows again.
  if (sliding) Land();
}

void Particle_18_3::Describe(ClassInfo<Particle_18_3>& info) {
  info.Field("red", &Particle_18_3::red).Field("left", &Particle_18_3::left).Field("speed", &Particle_18_3::speed);
}

void Particle_18_3::OnFrame() {
  if (!canMove) return;
  // The step is scaled by frame time: at speed 2.5, a spark going right from x 1 passes the limit
  // of 5 after about 1.6 seconds.
  const Vec3 at = object->LocalPosition() + Vec3((left ? -1 : 1) * speed * Clock::Delta(), 0, 0);
  object->SetLocalPosition(at);
  if (at.x >= -kBand && at.x <= kBand) return;
  done = true;
  object->Destroy();
}
