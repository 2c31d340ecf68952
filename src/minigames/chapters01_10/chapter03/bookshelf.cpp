/*
 * Tips books out on a click and feeds their ids to a tap sequence until it is complete. A book
 * blocks itself while it is out, and its own timer frees it again, whether or not the puzzle has
 * finished. Solving and skipping both end in Finish, whose flag shuts out further input.
 */
#include "minigames/chapters01_10/chapter03/bookshelf.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(BooksButton_3_1, Component);
REGISTER_CLASS(BooksMinigame_3_1, MiniGameInputController);

void BooksButton_3_1::Describe(ClassInfo<BooksButton_3_1>& info) {
  info.Field("book", &BooksButton_3_1::book)
      .Field("id", &BooksButton_3_1::id)
      .Field("bookReturnDelay", &BooksButton_3_1::bookReturnDelay);
}

// More than a getter: it shows the book and starts the timer that hides it after bookReturnDelay.
int BooksButton_3_1::getBookID() {
  if (block) return kRefused;
  book->SetActive(true);
  CallAfter("ReturnBook", bookReturnDelay, &BooksButton_3_1::ReturnBook);
  block = true;
  return id;
}

void BooksButton_3_1::ReturnBook() {
  block = false;
  Puzzle::React("BookReturn");
  book->SetActive(false);
}

void BooksMinigame_3_1::Describe(ClassInfo<BooksMinigame_3_1>& info) {
  info.Field("correctOrder", &BooksMinigame_3_1::correctOrder);
}

void BooksMinigame_3_1::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished) tempBook.Take(hitObject, *this);
}

void BooksMinigame_3_1::Released(Vec3 /*position*/, bool isClick, RayHit /*releasedObject*/) {
  if (finished) return;
  if (isClick && tempBook) Tap(tempBook->getBookID());
  UnblockAnimation("press");
}

void BooksMinigame_3_1::Tap(int id) {
  // A second tap on a book that is still out is dropped here, so it cannot count as a wrong one.
  // No book may have -1 as its id.
  if (id == BooksButton_3_1::kRefused) return;
  Puzzle::React("BookClick");
  if (correctOrder.Tap(id, TapSequence::OnWrong::RestartWithIt) != TapSequence::Verdict::Complete) return;
  Finish();
  ReportCompleted();
}

void BooksMinigame_3_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void BooksMinigame_3_1::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}
