/*
 * Drags loose pieces about and lays them on slots. Pressed takes a piece up and puts it on top,
 * Holding moves it inside a box, and Released drops it, gives every other piece another try, and
 * then tests for the win. piecesList holds the loose pieces from bottom to top, and both sprite
 * order and depth are worked out from a piece's place in it. Drop marks a piece placed and takes
 * it off that list; Pressed does the reverse, so the flag and the list have to change together.
 */
#include "minigames/chapters21_31/chapter23/l_pieces.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kSlotReach = 0.1f;
constexpr int kLooseOrder = 10;
constexpr int kPlacedOrder = 2;
constexpr float kDepthStep = -0.01f;
// Laid pieces sit one depth step out, at -0.01, so the loose ones begin at two: -0.02, -0.03 and
// so on.
constexpr int kStepsToLowest = 2;
constexpr Color kWhite{1, 1, 1, 1};
}  // namespace

REGISTER_CLASS(L_PuzzleController_23_4, MiniGameInputController);
REGISTER_CLASS(L_Slot_23_4, Component);
REGISTER_CLASS(L_Piece_23_4, Component);

void L_Slot_23_4::Describe(ClassInfo<L_Slot_23_4>& info) { info.Field("pointers", &L_Slot_23_4::pointers); }

void L_Piece_23_4::Describe(ClassInfo<L_Piece_23_4>& info) {
  info.Field("puzzleController", &L_Piece_23_4::puzzleController)
      .Field("arrowSprites", &L_Piece_23_4::arrowSprites)
      .Field("body", &L_Piece_23_4::body)
      .Field("piecePointers", &L_Piece_23_4::piecePointers)
      .Field("correct", &L_Piece_23_4::correct)
      .Field("placed", &L_Piece_23_4::placed)
      .Field("range", &L_Piece_23_4::range);
}

void L_Piece_23_4::Validate() {
  // CheckArrows walks both lists with one index, so their lengths have to agree.
  if (piecePointers.size() != arrowSprites.size()) throw ContentError("an arrow for each entry of arrowSprites");
  if (!body) throw ContentError("it takes the picture of its body");
}

void L_Piece_23_4::SetSpriteOrderForArrows(int order) const {
  for (const Ref<Sprite> arrow : arrowSprites) {
    if (arrow) arrow->order = order;
  }
}

// Looks around the arrows where they are now, so a caller that asks about a slot has to move the
// piece there first. Other loose pieces do not count.
bool L_Piece_23_4::isSomethingOver() const {
  for (const Ref<Sprite> arrow : arrowSprites) {
    if (!arrow) continue;
    const std::vector<Ref<Collider>> found =
        Physics::AllInCircle(arrow->object->Position(), range, puzzleController->otherMask);
    // A lone hit is taken to be the piece's own collider; it takes a second one for something else
    // to be there.
    if (found.size() < 2) continue;
    for (const Ref<Collider> collider : found) {
      const Ref<L_Piece_23_4> other = collider->object->Get<L_Piece_23_4>();
      if (!other || (other->placed && other != this)) return true;
    }
  }
  return false;
}

void L_PuzzleController_23_4::Describe(ClassInfo<L_PuzzleController_23_4>& info) {
  info.Field("pieces", &L_PuzzleController_23_4::pieces)
      .Field("currentPiece", &L_PuzzleController_23_4::currentPiece)
      .Field("clampBounds", &L_PuzzleController_23_4::clampBounds)
      .Field("canClick", &L_PuzzleController_23_4::canClick)
      .Field("layerMask", &L_PuzzleController_23_4::layerMask)
      .Field("otherMask", &L_PuzzleController_23_4::otherMask)
      .Field("goodArrowColor", &L_PuzzleController_23_4::goodArrowColor)
      .Field("badArrowColor", &L_PuzzleController_23_4::badArrowColor)
      .Field("normalObj", &L_PuzzleController_23_4::normalObj)
      .Field("skipObj", &L_PuzzleController_23_4::skipObj)
      .Field("piecesList", &L_PuzzleController_23_4::piecesList);
}

void L_PuzzleController_23_4::Validate() {
  if (pieces.empty()) throw ContentError("it takes at least one piece");
  if (!normalObj || !skipObj) throw ContentError("it takes the board as played and the solved one");
}

void L_PuzzleController_23_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  dragStartPosition = position;
  if (!hit) return;
  currentPiece = hit.Get<L_Piece_23_4>();
  if (!currentPiece) return;
  // This has to come before SetSpriteOrder, which throws placed pieces off the list and would drop
  // this one again at once.
  currentPiece->placed = false;
  SetSpriteOrder(currentPiece);
  // Clears correct as well as the colours, since the verdict belonged to the slot the piece is
  // leaving.
  ResetArrows(currentPiece);
  tempStartPosition = currentPiece->object->Position();
  drag.Begin(currentPiece->object, position);
  BlockAnimation("press");
  Puzzle::React("piecePress");
}

void L_PuzzleController_23_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!canClick || !currentPiece) return;
  // The bounds are full sizes and the box takes halves: 10 by 9 lets a piece go 5 to either side
  // of the controller and 4.5 up or down.
  const DragBox box = DragBox::Within(clampBounds.x / 2, clampBounds.y / 2);
  clampedPosition = box.Limit(drag.Target(position), object->Position());
  currentPiece->object->SetPosition(clampedPosition);
}

void L_PuzzleController_23_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick || !currentPiece) return;
  Drop(currentPiece);
  // Taking this piece up may have cleared the way for a loose one that already rests over a slot,
  // so each gets another try. Pieces already laid snap to their slot again and have their arrows
  // judged afresh.
  DropAll();
  // Pieces laid just now have left the list, which moves the later ones down a place and changes
  // their depth.
  FixZOffset();
  CheckFinish();
  UnblockAnimation("press");
  Puzzle::React("pieceRelease");
  currentPiece = {};
}

void L_PuzzleController_23_4::SetSpriteOrder(Ref<L_Piece_23_4> piece) {
  // Removed and then added at the end, so the piece comes out on top and is listed once.
  std::erase(piecesList, piece);
  piecesList.push_back(piece);
  for (size_t i = 0; i < piecesList.size();) {
    if (piecesList[i]->placed) {
      // The index stays put after a removal, because the next piece has moved into this place.
      piecesList.erase(piecesList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Each loose piece takes two orders, the body below its arrows: the third one, at index 2,
    // gets 14 and 15. Laid pieces use 2 and 3, under all of them.
    piecesList[i]->Body()->order = kLooseOrder + 2 * static_cast<int>(i);
    piecesList[i]->SetSpriteOrderForArrows(kLooseOrder + 2 * static_cast<int>(i) + 1);
    ++i;
  }
  FixZOffset();
}

void L_PuzzleController_23_4::FixZOffset() {
  for (int i = 0; i < std::ssize(piecesList); ++i) {
    const Ref<SceneObject> piece = piecesList[i]->object;
    piece->SetLocalPosition(WithZ(piece->LocalPosition(), kDepthStep * (i + kStepsToLowest)));
  }
}

void L_PuzzleController_23_4::ResetArrows(Ref<L_Piece_23_4> piece) {
  for (const Ref<Sprite> arrow : piece->arrowSprites) {
    if (arrow) arrow->color = kWhite;
  }
  piece->correct = false;
}

void L_PuzzleController_23_4::Drop(Ref<L_Piece_23_4> piece) {
  const Vec3 releasedAt = piece->object->Position();
  const std::vector<Ref<Collider>> slots = Physics::AllInCircle(releasedAt, kSlotReach, layerMask);
  // With no slot in reach the piece stays where it was let go, still loose.
  if (slots.empty()) return;
  const Ref<SceneObject> slotObject = slots.front()->object;
  // Moved before the test, which reads the arrows' positions; if the slot is barred, the piece
  // goes back to where it was released. The old depth is kept until the piece is really laid.
  piece->object->SetPosition(WithZ(Vec2(slotObject->Position()), releasedAt.z));
  if (piece->isSomethingOver()) {
    piece->object->SetPosition(releasedAt);
    return;
  }
  piece->placed = true;
  piece->object->SetLocalPosition(WithZ(piece->object->LocalPosition(), kDepthStep));
  std::erase(piecesList, piece);
  piece->Body()->order = kPlacedOrder;
  piece->SetSpriteOrderForArrows(kPlacedOrder + 1);
  if (const Ref<L_Slot_23_4> slot = slotObject->Get<L_Slot_23_4>()) CheckArrows(piece, *slot);
}

void L_PuzzleController_23_4::DropAll() {
  for (const Ref<L_Piece_23_4> piece : pieces) Drop(piece);
}

void L_PuzzleController_23_4::CheckArrows(Ref<L_Piece_23_4> piece, const L_Slot_23_4& slot) {
  bool matches = true;
  for (size_t i = 0; i < piece->piecePointers.size(); ++i) {
    const Ref<Sprite> arrow = piece->arrowSprites[i];
    if (!arrow) continue;
    const Arrows shown = piece->piecePointers[i];
    // A slot may list fewer squares than the piece has. The squares beyond its list ask for
    // nothing, so their arrows turn white and do not spoil the match.
    const Arrows wanted = i < slot.pointers.size() ? slot.pointers[i] : Arrows::None;
    if (shown == Arrows::None || wanted == Arrows::None) {
      arrow->color = kWhite;
    } else if (shown == wanted) {
      arrow->color = goodArrowColor;
    } else {
      arrow->color = badArrowColor;
      matches = false;
    }
  }
  piece->correct = matches;
}

void L_PuzzleController_23_4::CheckFinish() {
  // Both flags are needed: correct tells about the arrows, placed that the piece lies on a slot
  // now.
  if (std::ranges::all_of(pieces, [](Ref<L_Piece_23_4> piece) { return piece->placed && piece->correct; })) Finish();
}

void L_PuzzleController_23_4::Finish() {
  canClick = false;
  Log::Debug("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void L_PuzzleController_23_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}
