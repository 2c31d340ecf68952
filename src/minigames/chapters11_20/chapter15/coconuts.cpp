/*
 * Lets the player move coconuts into the free hole until the two halves have changed sides. A
 * press remembers the coconut, and its release casts rays from the hole to see whether that
 * coconut may move. MoveKokos then exchanges the places of coconut and marker, so the next search
 * starts from the new hole. After the move CheckFinished judges the coconuts by their local x. A
 * solved board and a skip both end in Finish.
 */
#include "minigames/chapters11_20/chapter15/coconuts.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// Beyond these local x a coconut counts as on the right or on the left.
constexpr float kSide = 0.4f;
constexpr float kSettleSeconds = 0.03f;
constexpr int kRestingOrder = 1, kMovingOrder = 2;
}  // namespace

REGISTER_CLASS(KokosClick_15_2, Component);
REGISTER_CLASS(KokosController_15_2, MiniGameInputController);

void KokosController_15_2::Describe(ClassInfo<KokosController_15_2>& info) {
  info.Field("kokosi", &KokosController_15_2::kokosi)
      .Field("currentFree", &KokosController_15_2::currentFree)
      .Field("layerMask", &KokosController_15_2::layerMask)
      .Field("angles", &KokosController_15_2::angles)
      .Field("kokosiNormal", &KokosController_15_2::kokosiNormal)
      .Field("kokosiFinished", &KokosController_15_2::kokosiFinished)
      .Field("lineRange", &KokosController_15_2::lineRange)
      .Field("time", &KokosController_15_2::time);
}

void KokosController_15_2::Validate() {
  if (!currentFree) throw ContentError("the free hole needs its marker");
  if (angles.empty()) throw ContentError("a coconut reaches the free hole along one direction at least");
}

void KokosController_15_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  // A press during a move is dropped here, so tempKokosClick goes on naming the coconut that
  // travels.
  if (finished || movingKokos) return;
  tempKokosClick = hit.Get<KokosClick_15_2>();
  if (tempKokosClick) BlockAnimation("press");
}

void KokosController_15_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (isClick && tempKokosClick && !movingKokos) {
    FindReachable();
    if (std::ranges::find(kokosLista, tempKokosClick) != kokosLista.end()) {
      Run(MoveKokos());
    } else {
      tempKokosClick = nullptr;
    }
  }
  if (tempKokosClick) UnblockAnimation("press");
}

void KokosController_15_2::FindReachable() {
  kokosLista.clear();
  const Vec2 from = currentFree->Position();
  for (const Vec3 direction : angles) {
    // The cast yields a list of hits, not just the nearest, so a coconut behind a neighbour counts
    // too if it lies within lineRange.
    for (const RayHit& each : Physics::CastRay(from, Vec2(direction), lineRange, layerMask)) {
      if (const auto coconut = each.Get<KokosClick_15_2>()) kokosLista.push_back(coconut);
    }
  }
}

Routine KokosController_15_2::MoveKokos() {
  BlockAnimation("MoveKokos");
  movingKokos = true;
  Puzzle::React("MoveCoconut");
  const Ref<SceneObject> coconut = tempKokosClick->object;
  Puzzle::SetOrder(coconut, kMovingOrder);
  // Both ends are read first, since the next line moves the marker to the place that the coconut
  // is leaving.
  const Vec3 from = coconut->Position(), to = currentFree->Position();
  currentFree->SetPosition(from);
  co_await Moves::To(coconut, to, time);
  Puzzle::SetOrder(coconut, kRestingOrder);
  tempKokosClick = nullptr;
  movingKokos = false;
  co_await Seconds(kSettleSeconds);
  CheckFinished();
  UnblockAnimation("MoveKokos");
}

// With six coconuts half is 3: numbers 0 to 2 need an x of at least 0.4, numbers 3 to 5 one of at
// most -0.4. A coconut between the two limits fails in either half. An odd count gives the second
// half one more.
void KokosController_15_2::CheckFinished() {
  const int half = std::ssize(kokosi) / 2;
  for (int i = 0; i < std::ssize(kokosi); ++i) {
    const float x = kokosi[i]->object->LocalPosition().x;
    if (i < half && x < kSide) return;
    if (i >= half) {
      Log::Info("Desni = {}", kokosi[i]->object->name);
      if (x > -kSide) return;
    }
  }
  // Reported here and not in Finish, because a skip goes through Finish as well.
  ReportCompleted();
  Finish();
}

void KokosController_15_2::Finish() {
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
  finished = true;
}

void KokosController_15_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  kokosiNormal->SetActive(false);
  kokosiFinished->SetActive(true);
}
