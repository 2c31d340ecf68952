/*
 * Ends a paper puzzle, whether solved or skipped: both ways meet in Finish, which raises the flag
 * for the derived controllers, and a skip first swaps one object for the other.
 */
#include "minigames/chapters01_10/chapter10/paper_puzzle.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(PaperPuzzle, MiniGameInputController);

void PaperPuzzle::Describe(ClassInfo<PaperPuzzle>& info) {
  info.Field("skipObj", &PaperPuzzle::skipObj).Field("normalObj", &PaperPuzzle::normalObj);
}

void PaperPuzzle::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  skipObj->SetActive(true);
  normalObj->SetActive(false);
  Finish();
}

void PaperPuzzle::Finish() {
  Log::Info("<color=green>Minigame finished!</color>");
  finished = true;
  Puzzle::Finish();
}
