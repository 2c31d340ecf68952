/*
 * Drops grains while a finger is down, and fills a sliding bottle with those it catches. Each
 * grain picks its colour and passes it to AddPesak when it meets the bottle's trigger; there the
 * right colour adds a layer and a wrong one empties the bottle. The end of a mask move checks for
 * a full bottle, which is handed out, and the same object then slides in as the next. A skip stops
 * all this and hands out the bottles that are left.
 */
#include "minigames/chapters01_10/chapter10/sand_bottles.h"

#include <array>

#include "engine/assets/describe.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/interactables/collectable_object.h"

namespace {

constexpr int kBottles = 3;
/// The mask's height by the number of layers.
constexpr std::array kMaskHeights{-6.5f, -5.14f, -4.13f, -2.96f, -1.125f};
constexpr std::string_view kMaskPart = "movePesak";
constexpr float kMaskSeconds = 0.3f, kNewBottleDelay = 1.1f, kNewBottleSeconds = 0.4f, kSkipGapSeconds = 0.2f;
constexpr Vec3 kBottlePlace{0, -3, 0};
constexpr float kBottleScale = 0.63f;

/// To either side, for the bottle and the grains alike.
constexpr float kReach = 4.1f;
// Bottom and top are equal, so the bottle only slides sideways.
constexpr DragBox kTrack{-kReach, kReach, kBottlePlace.y, kBottlePlace.y};
constexpr float kSpawnHeight = 11;
constexpr float kShortestGap = 0.7f, kLongestGap = 1, kGrainLife = 2.3f;

}  // namespace

REGISTER_CLASS(Bocica_10_1, MiniGameInputController);
REGISTER_CLASS(BociceController_10_1, MiniGameInputController);
REGISTER_CLASS(SandDrop_10_1, Component);

void Bocica_10_1::Combinations::Describe(ClassInfo<Combinations>& info) {
  info.Field("combination", &Combinations::combination);
}

void Bocica_10_1::Describe(ClassInfo<Bocica_10_1>& info) {
  using Self = Bocica_10_1;
  info.Field("bocica1", &Self::bocica1)
      .Field("bocica2", &Self::bocica2)
      .Field("bocica3", &Self::bocica3)
      .Field("bocicaPrazna1", &Self::bocicaPrazna1)
      .Field("bocicaPrazna2", &Self::bocicaPrazna2)
      .Field("pesakMask", &Self::pesakMask)
      .Field("triggerObj", &Self::triggerObj)
      .Field("blackSandColor", &Self::blackSandColor)
      .Field("pesakGroup", &Self::pesakGroup)
      .Field("clueDotGroup", &Self::clueDotGroup)
      .Field("bottleCombinations", &Self::bottleCombinations)
      .Field("tamna", &Self::tamna)
      .Field("svetla", &Self::svetla);
  info.Operation("SkipMinigame", &Self::SkipMinigame);
}

// Guards the indexing below: the first of the five mask heights is for an empty bottle, and
// RefreshClueDots reads a layer for each dot. With four sprites, three dots and four layers pass,
// while four dots and three layers throw. As there is at least one dot, no combination is empty.
void Bocica_10_1::Validate() {
  if (bottleCombinations.size() != kBottles) throw ContentError("it takes a combination for each of three bottles");
  if (clueDotGroup.empty()) throw ContentError("it takes clue dots");
  for (const auto& [layers] : bottleCombinations) {
    if (layers.size() < clueDotGroup.size() || layers.size() > std::min(pesakGroup.size(), kMaskHeights.size() - 1)) {
      throw ContentError("a combination has at most four layers, a sprite for each, and no more dots than layers");
    }
  }
}

void Bocica_10_1::OnStart() {
  ReportStarted("bottles_10_1");
  RefreshClueDots();
}

void Bocica_10_1::AddPesak(bool dark) {
  // IsFull keeps out a grain that lands while the mask still rises over the last layer, when there
  // is no next one to compare.
  if (!ZoomZoneController::instance->isSomethingOpened() || IsFull()) return;
  // With dark, light, dark wanted, a dark grain moves the index from 0 to 1 and the mask from -6.5
  // to -5.14. A second dark one then sets the index back to 0, and the mask sinks over the old
  // layer, whose colour is set anew later.
  if (Wanted()[currentSandIndex] == dark) {
    Puzzle::React("SandCollect");
    pesakGroup[currentSandIndex++]->color = dark ? blackSandColor : Color();
    Puzzle::React("AddPesak");
  } else {
    currentSandIndex = 0;
  }
  StartMaskMove(true);
}

void Bocica_10_1::StartMaskMove(bool byGrain) {
  maskMove.Stop();
  maskMove = Run(movePesak(byGrain));
}

Routine Bocica_10_1::movePesak(bool byGrain) {
  BlockAnimation(kMaskPart);
  co_await Moves::ToLocal(pesakMask, {0, kMaskHeights[currentSandIndex], 0}, kMaskSeconds);
  // After a fill it stays busy until a grain lands in the next bottle.
  if (byGrain && !IsFull()) UnblockAnimation(kMaskPart);
  CheckBottle();
}

void Bocica_10_1::CheckBottle() {
  if (!IsFull()) return;
  SetBocica(false);
  if (currentBottleIndex == kBottles - 1) return FinishLastBottle();
  const bool wasFirst = currentBottleIndex == 0;
  (wasFirst ? bocica3 : bocica2)->AutoCollect();
  Run(BusyWith("insertNewBocica", insertNewBocica(wasFirst ? bocicaPrazna1 : bocicaPrazna2)));
  // The index goes up before the dots are refreshed, as Wanted reads it. The mask is hidden by
  // now, so its jump to the bottom is not seen.
  ++currentBottleIndex;
  currentSandIndex = 0;
  RefreshClueDots();
  pesakMask->SetLocalPosition({0, kMaskHeights.front(), 0});
  StartMaskMove(false);
}

void Bocica_10_1::FinishLastBottle() {
  bocica1->AutoCollect();
  Log::Info("<color=green>Minigame finished!!!</color>");
  Puzzle::Finish();
  ZoomZoneController::instance->blockClosingZoomZone = false;
  ReportCompleted();
}

Routine Bocica_10_1::insertNewBocica(Ref<SceneObject> emptyBottle) {
  co_await Seconds(kNewBottleDelay);
  // The object takes the empty bottle's place and scale as that one vanishes, and slides on from
  // there. The goal is local, so the start is read in local space after the move.
  object->SetPosition(emptyBottle->Position());
  Get<Sprite>()->SetEnabled(true);
  emptyBottle->SetActive(false);
  const Vec3 from = object->LocalPosition(), scale = emptyBottle->LocalScale();
  co_await Timed(kNewBottleSeconds, [&](float t) {
    object->SetLocalPosition(Lerp(from, kBottlePlace, t));
    object->SetLocalScale(Lerp(scale, Vec3(kBottleScale), t));
  });
  SetBocica(true);
}

Routine Bocica_10_1::SkipMinigameCor() {
  SetBocica(false);
  bocicaPrazna1->SetActive(false);
  bocicaPrazna2->SetActive(false);
  const std::array filled{bocica3, bocica2, bocica1};
  // Bottles already handed out are passed over: with index 1 this gives bocica2, waits, and gives
  // bocica1.
  for (int i = currentBottleIndex; i < kBottles; ++i) {
    filled[i]->AutoCollect();
    if (i < kBottles - 1) co_await Seconds(kSkipGapSeconds);
  }
}

void Bocica_10_1::SetBocica(bool on) {
  pesakMask->SetActive(on);
  triggerObj->SetActive(on);
  clueDotGroup.front()->object->Parent()->SetActive(on);
  Get<Sprite>()->SetEnabled(on);
  canDragBocica = on;
}

void Bocica_10_1::RefreshClueDots() {
  for (size_t i = 0; i < clueDotGroup.size(); ++i) clueDotGroup[i]->image = Wanted()[i] ? tamna : svetla;
}

void BociceController_10_1::Describe(ClassInfo<BociceController_10_1>& info) {
  info.Field("sandPrefab", &BociceController_10_1::sandPrefab).Field("bocicaObj", &BociceController_10_1::bocicaObj);
}

void BociceController_10_1::OnFrame() {
  if (!canSpawn) return;
  // The timer runs only while grains may fall and keeps its rest between presses, so quick taps
  // bring no extra grains.
  if (timer <= 0) {
    SpawnGrain();
    timer = Rng().Range(kShortestGap, kLongestGap);
  }
  timer -= Clock::Delta();
}

void BociceController_10_1::OnDisable() {
  MiniGameInputController::OnDisable();
  canSpawn = false;
}

void BociceController_10_1::SpawnGrain() {
  const float x = object->Parent()->Position().x + Rng().Range(-kReach, kReach) * Puzzle::Fit();
  sandPrefab->CopyAt({x, kSpawnHeight * Puzzle::Fit(), 0}, 0, object)->SetActive(true);
}

void BociceController_10_1::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!hitObject) return;
  canSpawn = true;
  if (!tempBocica.Take(hitObject)) return;
  drag.Begin(tempBocica->object, position);
  if (!tempBocica->canDrag()) return;
  BlockAnimation("press");
  Puzzle::React("bocicaPress");
}

void BociceController_10_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!tempBocica || !ZoomZoneController::instance->isSomethingOpened()) return;
  if (tempBocica->canDrag()) {
    drag.Follow(position, kTrack, object->Position());
  } else {
    // A bottle that fills under the finger is let go. Otherwise the finger would move the next one
    // as soon as it is in, as it is the same object.
    tempBocica.LetGo();
  }
}

void BociceController_10_1::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (tempBocica && tempBocica->canDrag()) Puzzle::React("bocicaRelease");
  canSpawn = false;
}

void BociceController_10_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
  // A fill or a change of bottles that is under way would hand a bottle out twice, or bring an empty one back.
  bocicaObj->StopAllRoutines();
  // Must follow the stop, which would otherwise end this routine too.
  bocicaObj->SkipMinigame();
}

void SandDrop_10_1::Describe(ClassInfo<SandDrop_10_1>& info) { info.Field("blackColor", &SandDrop_10_1::blackColor); }

void SandDrop_10_1::OnStart() {
  blackSand = Rng().Range(0, 2) == 1;
  Get<Sprite>()->color = blackSand ? blackColor : Color();
  object->Destroy(kGrainLife);
  // The spawn height is scaled by the same factor, and with both scaled alike the fall takes as
  // long at every fit.
  if (const auto body = Get<Body>()) body->gravityScale = Puzzle::Fit();
}

// A caught grain is not destroyed but falls on until its time is up, so the flag keeps it from
// counting twice.
void SandDrop_10_1::OnTriggerEnter(Ref<Collider> other) {
  if (collected || other->object->name != "bocicaTrigger" || !other->object->Parent()) return;
  const auto bottle = other->object->Parent()->Get<Bocica_10_1>();
  if (!bottle) return;
  bottle->AddPesak(blackSand);
  collected = true;
}
