/*
 * Lets clicks trade triangles between places until each one is home. A press remembers the piece
 * under it, and the release decides whether that piece is picked, dropped from the choice or
 * exchanged with the one picked before. An exchange moves the position and the place number
 * together, since the place number is what the test for the end reads. Solving and skipping share
 * one ending, which sets the flag that shuts out later input.
 */
#include "minigames/chapters11_20/chapter17/triangles.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kSelectedOrder = 4;
constexpr int kRestingOrder = 3;
}  // namespace

REGISTER_CLASS(TrianglesPiece_18_3, Component);
REGISTER_CLASS(TrianglesController_18_3, MiniGameInputController);

void TrianglesPiece_18_3::Describe(ClassInfo<TrianglesPiece_18_3>& info) {
  info.Field("flipped", &TrianglesPiece_18_3::flipped)
      .Field("currentPos", &TrianglesPiece_18_3::currentPos)
      .Field("finalPos", &TrianglesPiece_18_3::finalPos)
      .Field("selectScale", &TrianglesPiece_18_3::selectScale);
}

void TrianglesPiece_18_3::OnStart() { sr = object->Get<Renderer>(); }

void TrianglesPiece_18_3::Select() const {
  sr->order = kSelectedOrder;
  sr->look.SetFloat("outlineValue", 1);
  object->SetLocalScale(selectScale);
}

void TrianglesPiece_18_3::Deselect() const {
  sr->order = kRestingOrder;
  sr->look.SetFloat("outlineValue", 0);
  object->SetLocalScale(1);
}

void TrianglesPiece_18_3::SwitchPlaces(Vec3 position, bool flip) {
  if (flip) {
    flipped = !flipped;
    // Set outright from the flag rather than added to the old angle, so repeated turns cannot
    // drift.
    object->SetAngles({0, 0, flipped ? 180.0f : 0.0f});
  }
  object->SetPosition({position.x, position.y, object->Position().z});
}

void TrianglesController_18_3::Describe(ClassInfo<TrianglesController_18_3>& info) {
  info.Field("allPieces", &TrianglesController_18_3::allPieces)
      .Field("normalPieces", &TrianglesController_18_3::normalPieces)
      .Field("skipPieces", &TrianglesController_18_3::skipPieces);
}

void TrianglesController_18_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!finished) tempTrianglesPiece.Take(hit, *this);
}

void TrianglesController_18_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  // Taken before the click test, so a drag gives up its piece too and leaves an earlier pick as it
  // was.
  const Ref<TrianglesPiece_18_3> pressed = tempTrianglesPiece.LetGo();
  if (!isClick) return;
  if (pressed && pressed == firstPiece) {
    firstPiece->Deselect();
    firstPiece = nullptr;
  } else if (pressed && !firstPiece) {
    firstPiece = pressed;
    firstPiece->Select();
  } else if (pressed) {
    Exchange(firstPiece, pressed);
    firstPiece->Deselect();
    firstPiece = nullptr;
    CheckFinish();
  }
  Puzzle::React("TriangleClicked");
}

void TrianglesController_18_3::Exchange(Ref<TrianglesPiece_18_3> a, Ref<TrianglesPiece_18_3> b) const {
  // One answer serves both pieces: an upright and a turned one both turn, so false and true become
  // true and false, while two of a kind keep their angles.
  const bool flip = a->flipped != b->flipped;
  // Must be saved first, because the next call overwrites the position of a.
  const Vec3 placeOfA = a->object->Position();
  a->SwitchPlaces(b->object->Position(), flip);
  b->SwitchPlaces(placeOfA, flip);
  std::swap(a->currentPos, b->currentPos);
}

void TrianglesController_18_3::CheckFinish() {
  if (!std::ranges::all_of(allPieces, [](Ref<TrianglesPiece_18_3> piece) { return piece->Home(); })) return;
  ReportCompleted();
  Finish();
}

void TrianglesController_18_3::Finish() {
  Log::Info("<color=green>Finished!</color>");
  finished = true;
  Puzzle::Finish();
}

void TrianglesController_18_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The pieces are hidden as they lie, without being sorted, so the ending is called directly
  // instead of through the test.
  normalPieces->SetActive(false);
  skipPieces->SetActive(true);
  Finish();
}
