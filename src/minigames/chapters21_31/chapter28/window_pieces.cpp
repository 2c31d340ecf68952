/*
 * Clicked panes are gathered until there are three, and these are then tested against the picture
 * that is due. A press notes the pane, its release picks it, and the third pick calls
 * `CheckCombination`, which empties the picks whatever the result. `currentCombination` indexes
 * both `finalCombinations` and `combinations`, so the two lists must run in the same order.
 */
#include "minigames/chapters21_31/chapter28/window_pieces.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
// Both the number of picks that sets off a check and the fewest panes a picture may have: picks
// are distinct, so a picture of two panes could never be made.
constexpr size_t kGroup = 3;
}  // namespace

REGISTER_CLASS(WindowPiece_28_2, Component);
REGISTER_CLASS(WindowController_28_2, MiniGameInputController);

void WindowPiece_28_2::Describe(ClassInfo<WindowPiece_28_2>& info) {
  info.Field("select", &WindowPiece_28_2::select);
  info.Operation("SetSelect", &WindowPiece_28_2::SetSelect);
}

void WindowPiece_28_2::Validate() {
  if (!select) throw ContentError("a window pane needs its select mark");
}

void WindowPiece_28_2::SetSelect(bool b) { select->SetActive(b); }

void WindowController_28_2::FinalCombination::Describe(ClassInfo<FinalCombination>& info) {
  info.Field("pieces", &FinalCombination::pieces);
}

void WindowController_28_2::Describe(ClassInfo<WindowController_28_2>& info) {
  info.Field("finalCombinations", &WindowController_28_2::finalCombinations)
      .Field("combinations", &WindowController_28_2::combinations)
      .Field("selectCircle", &WindowController_28_2::selectCircle)
      .Field("currentCombination", &WindowController_28_2::currentCombination)
      .Field("finished", &WindowController_28_2::finished);
  info.Operation("CheckCombination", &WindowController_28_2::CheckCombination)
      .Operation("ResetCombo", &WindowController_28_2::ResetCombo);
}

void WindowController_28_2::Validate() {
  if (finalCombinations.empty()) throw ContentError("the window needs at least one picture to make");
  if (combinations.size() != finalCombinations.size()) {
    throw ContentError("the window needs one lit picture for each group of panes");
  }
  for (const FinalCombination& combination : finalCombinations) {
    if (combination.pieces.size() < kGroup) throw ContentError("each picture is made of at least three panes");
  }
  if (!selectCircle) throw ContentError("the window needs its selectCircle");
}

void WindowController_28_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempPiece.Take(hit, *this);
}

void WindowController_28_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  // The pane stays the one last pressed until the next press.
  const Ref<WindowPiece_28_2> piece = tempPiece;
  // A drag picks nothing, and a pane already picked is passed over, so three taps on one pane do
  // not count as three. Nor does a second tap undo the pick.
  if (piece && isClick && std::ranges::find(pressedButtons, piece) == pressedButtons.end()) {
    piece->SetSelect(true);
    Puzzle::React("clickWindowPiece");
    pressedButtons.push_back(piece);
    if (pressedButtons.size() >= kGroup) CheckCombination();
  }
  // Outside the test above, so that a drag or a repeated pane lifts the block too.
  if (piece) UnblockAnimation("press");
}

void WindowController_28_2::CheckCombination() {
  // Neither the order of the picks nor the panes left over matter: if five panes are due, any
  // three of them pass, while a single pane from elsewhere fails the whole pick.
  const auto& due = finalCombinations.at(currentCombination).pieces;
  if (!std::ranges::all_of(pressedButtons,
                           [&](Ref<WindowPiece_28_2> piece) { return std::ranges::find(due, piece) != due.end(); })) {
    ResetCombo();
    return;
  }
  // With three pictures, indexes 0 and 1 go on to the next one, and 2 falls through to the finish.
  if (currentCombination < std::ssize(combinations) - 1) {
    combinations[currentCombination]->SetActive(true);
    ++currentCombination;
    // Read after the increment, so the ring goes to the next picture and not to the one just made.
    selectCircle->SetPosition(combinations[currentCombination]->Position());
    ResetCombo();
    return;
  }
  Finish();
  ResetCombo();
  // The index was not moved on for the last picture, so it still names a valid entry here.
  combinations[currentCombination]->SetActive(true);
}

void WindowController_28_2::ResetCombo() {
  // The list is the only record of which panes are marked, so the marks go off before it is
  // cleared.
  for (const Ref<WindowPiece_28_2> piece : pressedButtons) piece->SetSelect(false);
  pressedButtons.clear();
}

void WindowController_28_2::Finish() {
  Puzzle::Finish();
  selectCircle->SetActive(false);
  finished = true;
}

void WindowController_28_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // Panes picked before the skip would otherwise keep their marks, as no release gets as far as a
  // check once `finished` is set.
  ResetCombo();
  selectCircle->SetActive(false);
  Puzzle::SetAllActive(combinations, true);
  Finish();
}
