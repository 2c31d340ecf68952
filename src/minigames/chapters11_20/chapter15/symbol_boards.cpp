/*
 * Slides boards up and down and settles them at one of their own heights. A press notes where
 * board and finger began, holding moves the board within its limits, and a release starts the
 * snap, which sets ID and has it compared with finalID. While a snap runs no other board can be
 * taken. Positions here are world ones, so the limits and heights, given for a wide screen, are
 * multiplied by Puzzle::Fit.
 */
#include "minigames/chapters11_20/chapter15/symbol_boards.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/track.h"

REGISTER_CLASS(Daske_15_3, Component);
REGISTER_CLASS(DaskeController_15_3, MiniGameInputController);

void Daske_15_3::Describe(ClassInfo<Daske_15_3>& info) {
  info.Field("ID", &Daske_15_3::ID)
      .Field("finalID", &Daske_15_3::finalID)
      .Field("minY", &Daske_15_3::minY)
      .Field("maxY", &Daske_15_3::maxY)
      .Field("points", &Daske_15_3::points);
}

void Daske_15_3::Validate() {
  if (points.empty()) throw ContentError("a board rests at one height at least");
  if (finalID < 0 || finalID >= std::ssize(points)) throw ContentError("a board belongs at one of its heights");
}

void DaskeController_15_3::Describe(ClassInfo<DaskeController_15_3>& info) {
  info.Field("daske", &DaskeController_15_3::daske)
      .Field("daskeNormal", &DaskeController_15_3::daskeNormal)
      .Field("daskeFinal", &DaskeController_15_3::daskeFinal)
      .Field("time", &DaskeController_15_3::time);
}

void DaskeController_15_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  // Returning before tempDaske is assigned keeps the snapping board in it; the snap clears it at
  // its end.
  if (finished || Snapping()) return;
  dragStartPosition = position;
  tempDaske = hit.Get<Daske_15_3>();
  if (!tempDaske) return;
  BlockAnimation("press");
  Puzzle::React("SlidePiece");
  tempStartPosition = tempDaske->object->Position();
}

void DaskeController_15_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempDaske || Snapping()) return;
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  const float k = Puzzle::Fit(), centre = object->Position().y;
  // minY is a distance below the centre, so it is subtracted. With minY 2, a fit of 0.75 and the
  // centre at 1, the lowest y is 1 - 1.5 = -0.5.
  const float y =
      Track::Within(tempStartPosition.y + travel.y, centre - tempDaske->minY * k, centre + tempDaske->maxY * k);
  tempDaske->object->SetPosition({tempStartPosition.x, y, tempStartPosition.z + travel.z});
}

void DaskeController_15_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempDaske) return;
  // A press ignored during a snap still gets here on its release, since tempDaske is set, and the
  // snap starts afresh from the height reached so far.
  tempCor.Stop();
  tempCor = tempDaske->Run(returnToClosestPoint());
  UnblockAnimation("press");
}

Routine DaskeController_15_3::returnToClosestPoint() {
  BlockAnimation("returnToClosestPoint");
  const Ref<Daske_15_3> board = tempDaske;
  const float k = Puzzle::Fit();
  const Vec3 from = board->object->Position();
  board->ID = Track::NearestStop(board->points, from.y, k);
  // Heights are not offsets from the controller, as the drag limits are: a height of 2 at a fit of
  // 0.75 lies at world y 1.5.
  const Vec3 to = WithY(from, k * board->points[board->ID]);
  // ID already names the height to come, so the puzzle can end here, before the board gets there.
  CheckFinished();
  co_await Moves::To(board->object, to, time);
  tempDaske = nullptr;
  tempCor = {};
  UnblockAnimation("returnToClosestPoint");
}

void DaskeController_15_3::CheckFinished() {
  if (!std::ranges::all_of(daske, [](Ref<Daske_15_3> board) { return board->ID == board->finalID; })) return;
  ReportCompleted();
  Finish();
}

void DaskeController_15_3::Finish() {
  Log::Info("<color=green>Finished</color>");
  finished = true;
  Puzzle::Finish();
}

void DaskeController_15_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  daskeNormal->SetActive(false);
  daskeFinal->SetActive(true);
  Finish();
}
