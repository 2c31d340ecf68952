/*
 * Runs a slingshot whose aim wanders by itself while it is selected; the player only chooses the
 * moment to let go. A press or drag pulls the band, and the release fires and judges the hit at
 * once from the aim's x. A miss starts a reload that ignores input, while a hit ends the puzzle
 * and later fades the aim out. The projectile flies in a routine of its own, and closing the view
 * cuts it short.
 */
#include "minigames/chapters11_20/chapter17/slingshot.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "ui/effects/fade_in_out.h"

namespace {
constexpr float kAimSpeed = 3;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kArrived = 1e-10f;
/// The aim's two areas, either side of the band that hits, and its heights.
constexpr float kLeftFrom = -14, kLeftTo = -9, kRightFrom = -2, kRightTo = 3, kLow = 1, kHigh = 5;
constexpr float kGoesLeftFrom = -4;
constexpr float kBandFrom = -7, kBandTo = -4;
constexpr float kHoldSeconds = 0.5f;
constexpr float kReloadWait = 0.83f, kReloadSeconds = 1;
constexpr float kShotWait = 0.23f, kFlightSeconds = 0.22f;
constexpr float kEndAfter = 1;
}  // namespace

REGISTER_CLASS(DragonLairPracka_17_4, InteractableObject);

namespace {
/// A copy made while the close-up is open is drawn with it.
Ref<SceneObject> Spawn(const Template& made, Ref<SceneObject> parent, Vec3 localPosition, SortingLayer layer) {
  const Ref<SceneObject> copy = made.Instantiate(parent);
  copy->SetLocalPosition(localPosition);
  copy->SetLocalAngles(Vec3(0));
  // Renderers on inactive children get the layer too, so they are right if shown later.
  for (const Ref<Renderer> renderer : copy->GetAllBelow<Renderer>(Hidden::Include)) renderer->sortingLayer = layer;
  copy->SetActive(true);
  return copy;
}
}  // namespace

void DragonLairPracka_17_4::Describe(ClassInfo<DragonLairPracka_17_4>& info) {
  info.Field("prackaObject", &DragonLairPracka_17_4::prackaObject)
      .Field("maskInteraction", &DragonLairPracka_17_4::maskInteraction)
      .Field("aimObj", &DragonLairPracka_17_4::aimObj)
      .Field("aimChildObj", &DragonLairPracka_17_4::aimChildObj)
      .Field("projectile", &DragonLairPracka_17_4::projectile)
      .Field("puffVfx", &DragonLairPracka_17_4::puffVfx);
  info.Operation("Selected", &DragonLairPracka_17_4::Selected)
      .Operation("Deselected", &DragonLairPracka_17_4::Deselected);
}

void DragonLairPracka_17_4::OnStart() {
  spineAnim = prackaObject->Get<Skeleton>();
  prackaCol = Get<BoxCollider>();
  GetNewPos();
}

// Goals alternate between the two sides. From a goal at 1 the next lies between -14 and -9, and
// the one after that between -2 and 3, so each full sweep crosses the band from -7 to -4 that
// hits.
void DragonLairPracka_17_4::GetNewPos() {
  const bool goLeft = aimRandomPos.x >= kGoesLeftFrom;
  const float x = goLeft ? Rng().Range(kLeftFrom, kLeftTo) : Rng().Range(kRightFrom, kRightTo);
  aimRandomPos = {x, Rng().Range(kLow, kHigh), 0};
}

void DragonLairPracka_17_4::OnFrame() {
  if (!prackaActive || finished) return;
  const Ref<SceneObject> aim = aimObj->object;
  // At 3 units a second the aim needs at least one second to cross the band, and longer on a
  // slanted path.
  aim->SetLocalPosition(MoveTowards(aim->LocalPosition(), aimRandomPos, kAimSpeed * Clock::Delta()));
  const Vec3 left = aimRandomPos - aim->LocalPosition();
  if (glm::dot(left, left) < kArrived) GetNewPos();
}

void DragonLairPracka_17_4::OnDisable() {
  // A close-up closed under a reload or a flight would leave them for ever unfinished.
  reloading = finished;
  projectileCor.Stop();
  projectileCor = {};
  if (flying) flying->DestroyNow();
  InteractableObject::OnDisable();
}

void DragonLairPracka_17_4::Play(const std::string& animation, bool loop, bool playOnAwake, float fadeOutAfter,
                                 bool disable, float timeScale) const {
  spineAnim->PlayCustomSpineAnimation(false, 0.03f, fadeOutAfter, 0, disable, loop, playOnAwake, animation, "default",
                                      maskInteraction, timeScale, true, false);
}

void DragonLairPracka_17_4::Selected() {
  if (finished) return;
  const Ref<SceneObject> selected = AssetBar::instance ? AssetBar::instance->selected : nullptr;
  const auto slot = selected ? selected->Get<InventoryObjectCollection>() : nullptr;
  // The name is empty when there is no asset bar, nothing is selected or the selection has no
  // slot.
  lastSelected = slot ? slot->GetInteractableName() : "";
  prackaActive = true;
  prackaCol->SetEnabled(true);
  Play("idle-bomba", true, true, 0, false, 1);
  aimObj->object->SetActive(true);
}

void DragonLairPracka_17_4::Deselected() {
  prackaActive = false;
  prackaCol->SetEnabled(false);
  Play("idle-bomba", false, false, 0.02f, false, 1);
  aimObj->object->SetActive(false);
}

void DragonLairPracka_17_4::MouseDown(Vec3 position) {
  InteractableObject::MouseDown(position);
  // Each press may pull once. A finger put down during a reload pulls nothing, but its first drag
  // after the reload does, and the flag keeps later drags from starting the pull again.
  onlyOnce = false;
  if (finished || reloading || !prackaActive) return;
  Pull();
}

void DragonLairPracka_17_4::MouseDrag(Vec3 position) {
  InteractableObject::MouseDrag(position);
  if (finished || reloading || !prackaActive || onlyOnce) return;
  Pull();
}

void DragonLairPracka_17_4::Pull() {
  Puzzle::React("prackaLoad");
  Play("natezanje-bombe", false, false, 0, false, 2);
  // Leaves a single timer running, the one for this pull.
  tempCor.Stop();
  tempCor = Run(HoldIdle());
  onlyOnce = true;
}

Routine DragonLairPracka_17_4::HoldIdle() {
  co_await Seconds(kHoldSeconds);
  Play("nategnuto-idle", true, false, 0, false, 1);
}

void DragonLairPracka_17_4::MouseUp(Vec3 position, bool isClick) {
  InteractableObject::MouseUp(position, isClick);
  if (finished || reloading || !prackaActive) return;
  // Otherwise a release within half a second of the pull would have its firing animation replaced
  // by the held pose.
  tempCor.Stop();
  Puzzle::React("prackaFire");
  Play("ispaljivanje", false, false, 0, false, 1);
  SpawnProjectile();
  const float x = aimObj->object->LocalPosition().x;
  // Height plays no part, and the edges miss: -5.5 hits, -7 and -4 do not.
  if (x > kBandFrom && x < kBandTo) {
    Finish();
  } else {
    Run(Reload());
  }
}

// Shots are refused for 0.83 + 1 = 1.83 seconds after a miss.
Routine DragonLairPracka_17_4::Reload() {
  reloading = true;
  co_await Seconds(kReloadWait);
  Puzzle::React("prackaReload");
  Play("postavljanje-bombe", false, false, 0, false, 1);
  co_await Seconds(kReloadSeconds);
  reloading = false;
}

void DragonLairPracka_17_4::SpawnProjectile() {
  projectileCor.Stop();
  // Only one projectile is in the air; a new shot removes the one before it.
  if (flying) flying->DestroyNow();
  projectileCor = Run(SpawnProjectileCor());
}

Routine DragonLairPracka_17_4::SpawnProjectileCor() {
  co_await Seconds(kShotWait);
  const Ref<SceneObject> parent = object->Parent();
  flying = Spawn(projectile, parent, object->LocalPosition(), spineAnim->sortingLayer);
  // Read after the wait, not at the release. After a miss the aim has moved on by then and the
  // shot follows it; after a hit `finished` holds the aim still, so the shot lands where it was
  // judged.
  const Vec3 end = aimObj->object->LocalPosition();
  co_await Moves::ToLocal(flying, end, kFlightSeconds);
  Spawn(puffVfx, parent, end, spineAnim->sortingLayer);
  flying->DestroyNow();
  flying = nullptr;
  // The reaction to a hit waits for the impact.
  if (finished) Puzzle::React("DragonPrackaDone");
  projectileCor = {};
}

void DragonLairPracka_17_4::Finish() {
  reloading = true;
  finished = true;
  InteractableObjectEvents::instance->completeMinigame.Raise(this);
  // The shot needs 0.23 + 0.22 = 0.45 seconds, so it has landed before the aim fades.
  CallAfter("DisablePracka", kEndAfter, [this] { DisablePracka(); });
}

void DragonLairPracka_17_4::DisablePracka() const {
  Play("idle-bomba", false, false, 0.02f, true, 1);
  aimObj->FadeOutSprite();
  aimChildObj->FadeOutSprite();
}
