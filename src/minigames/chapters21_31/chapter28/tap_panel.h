// What the mailbox's digit lock and the fingerprint panel of level 28.1 share: a tap steps the piece under it on, and
// the panel opens when every piece shows its target.
#pragma once

#include <string>
#include <vector>

#include "minigames/framework/mechanics/cycle.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mini_game_input_controller.h"

/// `Piece` has `Switch()` and the int fields `currentIndex` and `finishIndex`.
template <class Piece>
class TapPanel : public MiniGameInputController {
 public:
  void Pressed(Vec3 position, RayHit hit) override {
    MiniGameInputController::Pressed(position, hit);
    if (!canClick || !hit) return;
    current = hit.Get<Piece>();
    if (!current) return;
    current->Switch();
    if (GameCompleted()) Finish();
  }
  void MiniGameSkipped(const std::string& miniGameId) override {
    MiniGameInputController::MiniGameSkipped(miniGameId);
    ShowSolved();
    Finish();
  }

  bool GameCompleted() const { return Cycle::AllOnTarget(pieces, &Piece::currentIndex, &Piece::finishIndex); }
  void Finish() {
    canClick = false;
    Log::Info("<color=green>Finished!</color>");
    Puzzle::Finish();
  }

 protected:
  /// What a skip shows before the panel finishes.
  virtual void ShowSolved() {}

  std::vector<Ref<Piece>> pieces;
  Ref<Piece> current;
  bool canClick = true;
};
