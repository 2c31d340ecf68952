// Level 3.1: books to be tipped out of their shelf in a secret order.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/tap_sequence.h"

class BooksButton_3_1 : public Component {
 public:
  static constexpr int kRefused = -1;

  static void Describe(ClassInfo<BooksButton_3_1>& info);

  /// Tips the book out for a moment and gives its id; `kRefused` while it is still out.
  int getBookID();

 private:
  void ReturnBook();

  /// How it looks while it is out.
  Ref<SceneObject> book;
  int id = 0;
  float bookReturnDelay = 0.4f;
  bool block = false;
};

class BooksMinigame_3_1 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<BooksMinigame_3_1>& info);
  void OnStart() override { ReportStarted("books_3_1"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Tap(int id);
  void Finish();

  TapSequence correctOrder;
  Held<BooksButton_3_1> tempBook;
  bool finished = false;
};
