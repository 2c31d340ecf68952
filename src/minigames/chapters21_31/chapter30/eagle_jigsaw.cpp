#include "minigames/chapters21_31/chapter30/eagle_jigsaw.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/jigsaw_lock.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// A piece let go nearer than this to its own place lies on it.
constexpr float kPlaceReach = 0.75f;
/// Wider on the left, where the sign hangs.
constexpr DragBox kTable{-5.5f, 5, -5, 5};
}  // namespace

REGISTER_CLASS(OraoPiece_30_5, Component);
REGISTER_CLASS(OraoPuzzle_30_5, MiniGameInputController);

void OraoPiece_30_5::Describe(ClassInfo<OraoPiece_30_5>& info) {
  info.Field("ID", &OraoPiece_30_5::ID);
  info.Operation("onPlace", &OraoPiece_30_5::onPlace);
}

void OraoPiece_30_5::Validate() {
  if (!Get<PolygonCollider>() || !Get<Renderer>())
    throw ContentError("a sign piece needs its picture and a PolygonCollider");
}

void OraoPiece_30_5::OnStart() {
  pc = Get<PolygonCollider>();
  sr = Get<Renderer>();
}

void OraoPiece_30_5::TurnOffCollider() { pc->SetEnabled(false); }

bool OraoPiece_30_5::onPlace() const { return pc && !pc->IsEnabled(); }

void OraoPiece_30_5::SetSpriteOrder(int index) { sr->order = index; }

void OraoPuzzle_30_5::finalPosition::Describe(ClassInfo<finalPosition>& info) {
  info.Field("slotID", &finalPosition::slotID).Field("slot", &finalPosition::slot);
}

void OraoPuzzle_30_5::Describe(ClassInfo<OraoPuzzle_30_5>& info) {
  info.Field("allPieces", &OraoPuzzle_30_5::allPieces)
      .Field("allSlots", &OraoPuzzle_30_5::allSlots)
      .Field("normalObj", &OraoPuzzle_30_5::normalObj)
      .Field("skipObj", &OraoPuzzle_30_5::skipObj)
      .Field("finished", &OraoPuzzle_30_5::finished);
}

void OraoPuzzle_30_5::Validate() {
  if (allPieces.empty()) throw ContentError("the sign takes at least one piece");
  if (!normalObj || !skipObj) throw ContentError("the sign needs its normalObj and skipObj");
  for (const auto& slot : allSlots) {
    if (!slot.slot) throw ContentError("every place of the sign names its object");
  }
  for (const auto& piece : allPieces) {
    const auto own = std::ranges::find(allSlots, piece->ID, &finalPosition::slotID);
    if (own == allSlots.end()) throw ContentError("every piece of the sign needs a place of its own number");
    if (Distance2D(own->slot->Position(), piece->object->Position()) < kPlaceReach)
      throw ContentError("a piece of the sign must not start on its place");
  }
}

void OraoPuzzle_30_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempPiece = hit.Get<OraoPiece_30_5>();
  if (!tempPiece) return;
  // Raised first, so that the drag keeps the depth of the top of the pile.
  SetSpriteOrder(tempPiece);
  drag.Begin(tempPiece->object, position);
  BlockAnimation("press");
  Puzzle::React("puzzlePress");
}

void OraoPuzzle_30_5::SetSpriteOrder(Ref<OraoPiece_30_5> setOnTopPiece) {
  pieces.Raise(setOnTopPiece->object);
  pieces.Settle();
}

void OraoPuzzle_30_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempPiece) return;
  clampedPostion = kTable.Limit(drag.Target(position), object->Position());
  tempPiece->object->SetPosition(clampedPostion);
}

void OraoPuzzle_30_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (const Ref<OraoPiece_30_5> piece = std::exchange(tempPiece, nullptr)) {
    Drop(piece);
    Puzzle::React("puzzleRelease");
  }
  UnblockAnimation("press");
}

void OraoPuzzle_30_5::Drop(Ref<OraoPiece_30_5> tempOraoPiece) {
  std::vector<Ref<SceneObject>> own;
  for (const auto& slot : allSlots) {
    if (slot.slotID == tempOraoPiece->ID) own.push_back(slot.slot);
  }
  const Vec3 at = tempOraoPiece->object->Position();
  const Ref<SceneObject> place = JigsawLock::FirstWithin(own, at, kPlaceReach);
  if (!place) return;
  tempOraoPiece->object->SetPosition(WithZ(place->Position(), at.z));
  tempOraoPiece->TurnOffCollider();
  CheckFinish();
}

void OraoPuzzle_30_5::CheckFinish() {
  if (std::ranges::all_of(allPieces, [](const auto& piece) { return piece->onPlace(); })) Finish();
}

void OraoPuzzle_30_5::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void OraoPuzzle_30_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}
