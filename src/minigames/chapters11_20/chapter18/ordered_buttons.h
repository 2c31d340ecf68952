// What the star plates of level 18.1 and the sky horns of level 18.5 share: a button shows itself pressed while the
// finger is on it, and a tap on it is the next step of an order. A wrong tap starts the order again, and counts as its
// first step when it is the order's first button.
#pragma once

#include <string>

#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mini_game_input_controller.h"

/// `Button` has an int `ID` and `ShowPressed(bool)`.
template <class Button>
class OrderedButtons : public MiniGameInputController {
 public:
  void Pressed(Vec3 position, RayHit hit) override {
    MiniGameInputController::Pressed(position, hit);
    if (finished) return;
    pressed = hit.Get<Button>();
    if (!pressed) return;
    pressed->ShowPressed(true);
    BlockAnimation("press");
  }
  void Released(Vec3 position, bool isClick, RayHit hit) override {
    MiniGameInputController::Released(position, isClick, hit);
    if (finished || !pressed) return;
    const Ref<Button> button = std::exchange(pressed, nullptr);
    if (restBeforeTap) button->ShowPressed(false);
    if (isClick) Click(button->ID);
    if (!restBeforeTap) button->ShowPressed(false);
    UnblockAnimation("press");
  }
  void MiniGameSkipped(const std::string& miniGameId) override {
    MiniGameInputController::MiniGameSkipped(miniGameId);
    Finish();
  }

  void Click(int index) {
    Clicked();
    switch (finalCombination.Tap(index, TapSequence::OnWrong::RestartWithIt)) {
      case TapSequence::Verdict::Right:
        return;
      case TapSequence::Verdict::Complete:
        Finish();
        ReportCompleted();
        return;
      case TapSequence::Verdict::Wrong:
        Log::Info("<color=red>Error</color>");
        Missed();
    }
  }
  void Finish() {
    Log::Info("{}", finishLine);
    Puzzle::Finish();
    finished = true;
  }

 protected:
  /// `restBeforeTap`: the button is shown at rest before its tap counts, not after. `finishLine` goes to the log as
  /// the order is finished.
  OrderedButtons(TapSequence order, bool restBeforeTap, const char* finishLine)
      : finalCombination(std::move(order)), restBeforeTap(restBeforeTap), finishLine(finishLine) {}
  /// The answer to every tap.
  virtual void Clicked() = 0;
  /// After a wrong tap, when the order has started again.
  virtual void Missed() {}

  /// The buttons' ids in the order to press, and how many of them are pressed so far.
  TapSequence finalCombination;
  Ref<Button> pressed;
  bool finished = false;

 private:
  bool restBeforeTap;
  const char* finishLine;
};
