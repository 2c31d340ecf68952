// The `follow` line: a player who does only what the hint hand shows, and asks for help when it shows nothing.
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "level/hints/hint_hand_controller.h"
#include "level/level_order.h"
#include "playtest/level_play.h"
#include "playtest/script.h"
#include "ui/dialogs/ui_manager.h"

namespace {

using Gesture = HintHandController::HandAnimationStates;

constexpr int kMostMoves = 200;
/// Longer than the hand ever takes to appear.
constexpr int kWatchSteps = 5 * Clock::kStepsPerSecond;
constexpr double kRestSeconds = 0.1;
constexpr double kDialogSeconds = 0.5;
constexpr int kRubStrokes = 16;
constexpr float kRubPixels = 20;
constexpr double kStrokeSeconds = 0.2;

Gesture GestureOf(Ref<SceneObject> hand) {
  // The gesture is read from the animator on the hand's first child.
  return static_cast<Gesture>(hand->Child(0)->Get<Animator>()->GetInt("animIndex"));
}

Ref<SceneObject> ShownHand() {
  for (const Ref<SceneObject> hand : HintHandController::instance->Hands()) {
    if (GestureOf(hand) != Gesture::Default) return hand;
  }
  return {};
}

// Must be called while the hand is still dragging in: it watches the demonstration to its end to
// learn the goal, then repeats it with the pointer.
void CopyDrag(Driver& driver, Ref<SceneObject> hand) {
  const Vec2 start = Driver::ScreenPointOf(hand->Position());
  Vec2 goal = start;
  while (GestureOf(hand) == Gesture::DragIn) {
    goal = Driver::ScreenPointOf(hand->Position());
    driver.Step();
  }
  // A hand that goes on to anything but DragOut is taken to ask for rubbing: 16 strokes, 20 pixels
  // to the right and to the left of the goal in turn.
  const bool rubs = GestureOf(hand) != Gesture::DragOut;
  driver.Press(start);
  driver.Wait(kRestSeconds);
  driver.Move(goal, Driver::kDragSeconds);
  for (int i = 0; rubs && i < kRubStrokes; ++i) {
    driver.Move(goal + Vec2(i % 2 == 0 ? kRubPixels : -kRubPixels, 0), kStrokeSeconds);
  }
  driver.Wait(kRestSeconds);
  driver.Release();
}

/// Takes a hint or, where the dialog offers none for the open puzzle, skips that.
void AskForHelp(Driver& driver) {
  driver.Tap("HelpButton");
  driver.Wait(kDialogSeconds);
  // Hints come before skips, and the first button found is taken.
  for (const char* button : {"HintButton", "TimedHintButton", "PuzzleSkipButton", "TimedPuzzleSkipButton"}) {
    const Ref<SceneObject> offered = Scene::Find(button);
    if (!offered) continue;
    while (Scene::Find(offered->Parent()->name + "/Charging")) driver.Step();
    return driver.Tap(button);
  }
  throw PlayError("the hand shows nothing, and the help dialog offers nothing");
}

}  // namespace

PLAY_LINE(follow) {
  // With words, they are a condition that ends the line; without, the end of the level does.
  const auto isDone = [&] {
    std::string found;
    return words.Count() > 0 ? Evaluate(driver, words, found) : LevelOrder::instance->HasLevelEnded();
  };
  const auto mayAct = [] { return UIManager::instance->IsGameplayOnlyActive() && TakesInput(); };

  for (int moves = 0; moves < kMostMoves; ++moves) {
    // Looks for a hand for kWatchSteps at most. The watch can also run out while input is blocked,
    // hence the second wait.
    for (int watched = 0; watched < kWatchSteps && !isDone() && !(ShownHand() && mayAct()); ++watched) driver.Step();
    driver.WaitUntil([&] { return isDone() || mayAct(); }, "the level to take input");
    if (isDone()) return;

    // Looked up again, since the hand may have changed during the wait.
    const Ref<SceneObject> hand = ShownHand();
    if (!hand) {
      AskForHelp(driver);
    } else if (GestureOf(hand) == Gesture::DragIn) {
      CopyDrag(driver, hand);
    } else {
      // Any gesture other than DragIn is answered with a tap where the hand is.
      driver.TapAt(Driver::ScreenPointOf(hand->Position()));
    }
  }
  throw PlayError(fmt::format("the hints led nowhere in {} moves", kMostMoves));
}
