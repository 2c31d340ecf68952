/*
 * Lets cubes be dragged onto one another to trade places until the numbers satisfy a fixed list of
 * greater-than pairs. A press lifts the cube and begins the exchange, holding moves it, and the
 * release drops it and tests the end if the drop reports success. The test looks up cubes by their
 * currentID, so that field must follow each trade. A skip hides the cubes, shows another object in
 * their stead and uses the same ending.
 */
#include "minigames/chapters11_20/chapter18/numbered_cubes.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kAtRest = 4;
constexpr int kLifted = 6;
constexpr float kDropReach = 0.45f;
/// The place with the greater number, and the place with the smaller, in the order in which they are tried.
constexpr std::pair<int, int> kGreater[] = {{0, 1}, {1, 2}, {3, 0}, {4, 1}, {5, 2}, {3, 4}, {5, 4}};
}  // namespace

REGISTER_CLASS(KockicePiece_18_3, Component);
REGISTER_CLASS(KockiceController_18_3, MiniGameInputController);

void KockicePiece_18_3::Describe(ClassInfo<KockicePiece_18_3>& info) {
  info.Field("value", &KockicePiece_18_3::value)
      .Field("currentID", &KockicePiece_18_3::currentID)
      .Field("number", &KockicePiece_18_3::number);
}

void KockicePiece_18_3::OnStart() {
  sprite = Get<Sprite>();
  SetSpriteOrder(kAtRest);
}

void KockicePiece_18_3::SetSpriteOrder(int index) {
  if (sprite) sprite->order = index;
  // The number draws one above its cube: 4 and 5 at rest, 6 and 7 when lifted, so a lifted cube
  // covers both layers of a resting one.
  if (number) number->order = index + 1;
}

void KockiceController_18_3::Describe(ClassInfo<KockiceController_18_3>& info) {
  info.Field("mask", &KockiceController_18_3::mask)
      .Field("allKockice", &KockiceController_18_3::allKockice)
      .Field("kockiceNormal", &KockiceController_18_3::kockiceNormal)
      .Field("kockiceSkip", &KockiceController_18_3::kockiceSkip);
}

void KockiceController_18_3::Validate() {
  std::vector<int> places;
  for (const auto cube : allKockice) places.push_back(cube->currentID);
  std::ranges::sort(places);
  // Comparing the sorted list catches missing, repeated and out-of-range places at once: 0, 1, 1,
  // 3, 4, 5 is refused.
  if (places != std::vector<int>{0, 1, 2, 3, 4, 5}) throw ContentError("each of the six places holds one cube");
}

void KockiceController_18_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempKockicePiece = hit.Get<KockicePiece_18_3>();
  if (!tempKockicePiece) return;
  exchange.Begin(tempKockicePiece->object, position);
  tempKockicePiece->SetSpriteOrder(kLifted);
  Puzzle::React("KockicaPress");
  BlockAnimation("press");
}

void KockiceController_18_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempKockicePiece) exchange.Follow(position, object->Position());
}

void KockiceController_18_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempKockicePiece) return;
  // Forgets the held cube before the drop, so Holding no longer moves it.
  const Ref<KockicePiece_18_3> cube = std::exchange(tempKockicePiece, nullptr);
  // A tap takes this path too, as isClick is not looked at here.
  CheckOnRelease(cube, exchange.Start());
  cube->SetSpriteOrder(kAtRest);
  Puzzle::React("KockicaRelease");
  UnblockAnimation("press");
}

void KockiceController_18_3::CheckOnRelease(Ref<KockicePiece_18_3> tempKrug, Vec3 startPos) {
  if (exchange.Drop(tempKrug, startPos, kDropReach, mask)) CheckFinish();
}

bool KockiceController_18_3::CheckIfGreaterThan(int x, int y) const {
  const auto greater = GetKockicuOnPlace(x), smaller = GetKockicuOnPlace(y);
  // Strict, so equal values fail, and so does a place without a cube.
  return greater && smaller && greater->value > smaller->value;
}

Ref<KockicePiece_18_3> KockiceController_18_3::GetKockicuOnPlace(int index) const {
  const auto found = std::ranges::find(allKockice, index, &KockicePiece_18_3::currentID);
  return found == allKockice.end() ? nullptr : *found;
}

void KockiceController_18_3::CheckFinish() {
  // Any layout that meets all seven pairs wins. Values 3, 2, 1, 6, 4, 5 on places 0 to 5 pass, and
  // so do 3, 2, 1, 5, 4, 6, since places 3 and 5 are not compared with each other.
  for (const auto& [greater, smaller] : kGreater) {
    if (!CheckIfGreaterThan(greater, smaller)) return;
  }
  ReportCompleted();
  Finish();
}

void KockiceController_18_3::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void KockiceController_18_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The cubes keep their places and are not tested, so Finish() is called directly and no
  // completion is reported from here.
  if (kockiceNormal) kockiceNormal->SetActive(false);
  if (kockiceSkip) kockiceSkip->SetActive(true);
  Finish();
}
