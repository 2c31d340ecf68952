/*
 * Runs a board of nine planks that are dragged to swap places and tapped to turn over. Each plank
 * stores its place and its side, and these stored values, not its position on screen, decide
 * whether it fits. A release starts a glide or a turn as a routine on the plank, which blocks
 * input under its own key and asks the controller at its end whether all planks fit. When they do,
 * input is shut off and a closing routine brings the two sides together and finishes the game.
 */
#include "minigames/chapters11_20/chapter11/bridge.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/pass_over.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_board.h"

namespace {
constexpr int kPlaces = 9, kPatterns = 6;
constexpr int kLyingOrder = 1, kRaisedOrder = 3;
constexpr float kGlideSeconds = 0.4f, kTurnSeconds = 0.4f, kCloseSeconds = 0.4f, kShowSeconds = 0.5f, kAfterSeconds = 1;
constexpr float kPassing = 0.3f;
constexpr Vec3 kTopClosed{0, 1.56f, 0}, kBottomClosed{0, -1.53f, 0};

/// By place: the pattern that fits face up, and the one that fits turned over.
constexpr std::array<std::array<int, 2>, kPlaces> kFits = {
    {{0, 3}, {1, 5}, {2, 4}, {3, 0}, {4, 2}, {0, 3}, {5, 1}, {1, 5}, {4, 2}}};
}  // namespace

REGISTER_CLASS(PlankPart11_4, Component);
REGISTER_CLASS(PlanksPuzzleController11_4, MiniGameInputController);

void PlankPart11_4::Describe(ClassInfo<PlankPart11_4>& info) {
  info.Field("rotated", &PlankPart11_4::rotated).Field("type", &PlankPart11_4::type);
}

void PlankPart11_4::Validate() {
  // A type outside the range matches no entry in kFits, so the bridge could not be completed.
  if (type < 0 || type >= kPatterns) throw ContentError("a plank has one of the patterns 0 to 5");
}

bool PlankPart11_4::IsOnCorrectPosition() const {
  // Keeps a plank without a valid place from reading outside the table.
  if (currentPosition < 0 || currentPosition >= kPlaces) return false;
  // Place 3, for example, takes pattern 3 face up or pattern 0 turned over. A plank of pattern 0
  // therefore fits there only when rotated is true, but fits place 0 only when it is false.
  return kFits[currentPosition][rotated ? 1 : 0] == type;
}

void PlankPart11_4::ShowFace() const {
  // Turns the forward axis with the plank: z is 1 when it lies face up and -1 after half a turn.
  // The pictures change over as it passes 90 degrees, when the plank is seen edge on.
  const bool back = (object->LocalRotation() * Vec3(0, 0, 1)).z < 0;
  Get<Sprite>()->SetEnabled(!back);
  object->Child(0)->SetActive(back);
}

void PlankPart11_4::SetOrder(int order) const {
  // Both sides get the order, as the visible one may change during a turn.
  Puzzle::SetOrder(object, order);
  Puzzle::SetOrder(object->Child(0), order);
}

void PlankPart11_4::MoveToPosition(Vec3 position) { Run(MoveToPos(position)); }

void PlankPart11_4::RotateSelf() { Run(RotateSelfCor()); }

Routine PlankPart11_4::MoveToPos(Vec3 pos) {
  // The prefix keeps this key apart from the one used by RotateSelfCor. A tap can start a glide
  // and a turn on the same plank, and each must lift only its own block.
  const std::string part = "move" + object->name;
  PlanksPuzzleController11_4::instance->BlockAnimation(part);
  Log::Info("MoveToPos: ({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z);
  SetOrder(kRaisedOrder);
  // Keeps the plank from being hit until it has arrived.
  Get<Collider>()->SetEnabled(false);
  co_await Moves::CappedGlide(object, pos, kGlideSeconds);
  Get<Collider>()->SetEnabled(true);
  SetOrder(kLyingOrder);
  // Asked before the block is lifted, so that a finish can set its own block while this one still
  // stands.
  PlanksPuzzleController11_4::instance->CheckGameFinished();
  PlanksPuzzleController11_4::instance->UnblockAnimation(part);
}

Routine PlankPart11_4::RotateSelfCor() {
  const std::string part = object->name;
  PlanksPuzzleController11_4::instance->BlockAnimation(part);
  SetOrder(kRaisedOrder);
  Get<Collider>()->SetEnabled(false);
  // The target is taken from the old side, so this must stay before the flip: a plank that lies
  // face up goes to 180 degrees, a turned one back to 0.
  const Quat target = RotationOf({0, rotated ? 0 : 180, 0});
  rotated = !rotated;
  co_await Timed(Timing::Under(kTurnSeconds), [&](float t) {
    // Each step starts from the present rotation, not from the first one, so the turn is not
    // linear in t. The last step sets the exact target.
    object->SetLocalRotation(t < 1 ? Lerp(object->LocalRotation(), target, t) : target);
    ShowFace();
  });
  Get<Collider>()->SetEnabled(true);
  SetOrder(kLyingOrder);
  PlanksPuzzleController11_4::instance->CheckGameFinished();
  PlanksPuzzleController11_4::instance->UnblockAnimation(part);
}

void PlanksPuzzleController11_4::Describe(ClassInfo<PlanksPuzzleController11_4>& info) {
  info.Field("tiles", &PlanksPuzzleController11_4::tiles)
      .Field("positions", &PlanksPuzzleController11_4::positions)
      .Field("moveInUpdate", &PlanksPuzzleController11_4::moveInUpdate)
      .Field("allowToMoveClick", &PlanksPuzzleController11_4::allowToMoveClick)
      .Field("planksSideTop", &PlanksPuzzleController11_4::planksSideTop)
      .Field("planksSideBottom", &PlanksPuzzleController11_4::planksSideBottom);
  info.Operation("MiniGameCanBeStarted", &PlanksPuzzleController11_4::MiniGameCanBeStarted);
}

void PlanksPuzzleController11_4::Validate() {
  if (positions.size() != kPlaces || tiles.size() != kPlaces)
    throw ContentError("the bridge has nine places and nine planks");
}

void PlanksPuzzleController11_4::OnStart() {
  ReportStarted("bridge_11_4");
  // The faces stay as they were laid.
  const std::vector<int> deal = Deal(static_cast<int>(positions.size()), Rng());
  for (size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->object->SetPosition(positions[deal[i]]->Position());
    // Has to go with the position set above, since the fit is judged by this number alone.
    tiles[i]->currentPosition = deal[i];
  }
}

void PlanksPuzzleController11_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!allowToMoveClick || !movingTile.Take(hit)) return;
  BlockAnimation(SlotBoard::kPressPart);
  drag.Begin(movingTile->object, position);
  movingTile->SetOrder(kRaisedOrder);
}

void PlanksPuzzleController11_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!allowToMoveClick || !movingTile) return;
  drag.Follow(position);
  if (moveInUpdate) ExchangeSearch();
}

void PlanksPuzzleController11_4::ExchangeSearch() {
  const Vec3 at = movingTile->object->Position();
  PassOver::Search(
      positions, tiles, *movingTile,
      [&](const SceneObject& place) { return Distance(place.Position(), at) < kPassing; },
      [this](Ref<PlankPart11_4> other, int place) { MoveTileToNewPosition(other, place); });
}

void PlanksPuzzleController11_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Comes before the test of allowToMoveClick, so a press that was under way when input was shut
  // off still has its block lifted.
  UnblockAnimation(SlotBoard::kPressPart);
  if (!allowToMoveClick) return;
  if (isClick) {
    tempTile = hit.Get<PlankPart11_4>();
    if (!tempTile) return;
    tempTile->RotateSelf();
    Puzzle::Simulate("rotateTile");
  } else if (!moveInUpdate && movingTile) {
    // With moveInUpdate the exchanges were already made during the drag; without it, this one
    // search at the release makes them.
    ExchangeSearch();
  }
  // Sends the held plank to its stored place, whether an exchange has changed that or not. A
  // tapped plank glides too, which undoes any small shift under the finger.
  if (movingTile) MoveTileToNewPosition(movingTile, movingTile->currentPosition);
}

void PlanksPuzzleController11_4::MoveTileToNewPosition(Ref<PlankPart11_4> tile, int movingTileCurrentPosition) {
  Puzzle::Simulate(isFirst ? "moveTile1" : "moveTile2");
  isFirst = !isFirst;
  // Stored before the glide starts, so a check made meanwhile already counts the plank at its new
  // place.
  tile->currentPosition = movingTileCurrentPosition;
  tile->MoveToPosition(positions[movingTileCurrentPosition]->Position());
}

void PlanksPuzzleController11_4::CheckGameFinished() {
  if (!std::ranges::all_of(tiles, [](Ref<PlankPart11_4> tile) { return tile->IsOnCorrectPosition(); })) return;
  // Pressed, Holding and Released all test this flag, so the planks can no longer be dragged or
  // turned.
  allowToMoveClick = false;
  Log::Info("GAME FINISHED");
  ReportCompleted();
  Run(GameFinished());
}

Routine PlanksPuzzleController11_4::GameFinished() {
  // The sides close in 0.4 seconds and rest for 0.5, so the game finishes after about 0.9. The
  // block stays for one more second.
  BlockAnimation("gameFinished");
  co_await Timed(Timing::Under(kCloseSeconds), [&](float t) {
    planksSideTop->SetLocalPosition(Lerp(planksSideTop->LocalPosition(), kTopClosed, t));
    planksSideBottom->SetLocalPosition(Lerp(planksSideBottom->LocalPosition(), kBottomClosed, t));
  });
  co_await Seconds(kShowSeconds);
  Puzzle::Finish();
  co_await Seconds(kAfterSeconds);
  UnblockAnimation("gameFinished");
}

void PlanksPuzzleController11_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // Finishes at once: the planks stay as they lie and the sides do not close.
  Puzzle::Finish();
}
