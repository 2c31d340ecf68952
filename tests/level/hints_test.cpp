/*
 * Plays levels by script and checks when a hint shows, what it costs and what pays for it: the
 * free help of QuillonHelpController goes first, then the hints in the wallet. Enter sets the
 * balances; a hint is then asked for through the help dialog or directly from HintManager, and the
 * tests read the place of the hand, the balances and whether free help is left. A hint asked for
 * during a press is held back, and is paid for only when it shows.
 */
#include "economy/wallet/economy_manager.h"
#include "engine/core/camera.h"
#include "level/hints/help_dialog.h"
#include "level/hints/hint_controller.h"
#include "level/hints/hint_hand_controller.h"
#include "level/hints/hint_manager.h"
#include "level/hints/quillon_help_controller.h"
#include "level/level_test.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/tasks/task_condition.h"

namespace {

class HintTest : public LevelTest {
 protected:
  void Enter(const std::string& level, int hints, int skips) {
    Play("level " + level);
    // AddHints takes a difference, so whatever the wallet held before is cancelled out: with 3 in
    // it and 1 wanted, -2 is added.
    Wallet().AddHints(hints - Wallet().hintsBalance);
    Wallet().AddSkips(skips - Wallet().skipsBalance);
  }
  void OpenHelp() { Play("tap HelpButton \n wait 0.5"); }
  void TakeHint() {
    OpenHelp();
    Play("tap HintButton \n wait 0.5");
  }
  static UserInventory& Wallet() { return *EconomyManager::instance->inventory; }
  // Whether the hand shows is told by its place alone: at an x of 100 or more it counts as away.
  static bool HandShows() { return Driver::Object("HintHand")->Position().x < 100; }
  /// From now on counts in `hintsUsed` each hint paid for, and asks for one while a finger is down there.
  void AskDuringAPress(const std::string& at = "0,4") {
    // The listener is added before the hint is asked for, so that a hint paid for too early is
    // counted as well. A second call in the same test would add a second listener and count each
    // hint twice.
    ReactionController::instance->hint.Add(
        nullptr, [this](const std::string& id, CompletionType) { hintsUsed += id == "Hint Used"; });
    Play("press " + at);
    HintManager::instance->HintButtonClicked();
  }

  int hintsUsed = 0;
};

TEST_F(HintTest, QuillonPaysForTheFirstGroupAndTheWalletForEachFurtherOne) {
  Enter("9.5", 2, 0);
  OpenHelp();
  Play("expect shown QuillonIcon \n expect shown FreeHint \n tap HintButton \n wait 1");
  EXPECT_TRUE(HandShows());
  TakeHint();
  // The free help paid for the first request, and the second is for the same group, so the wallet
  // still holds 2.
  EXPECT_EQ(Wallet().hintsBalance, 2);

  // The hand never opens a group by itself.
  Play("tap Urn \n wait 6");
  EXPECT_FALSE(HandShows());
  // The tap on the urn has finished the first group. This request opens the next one, and with the
  // free help gone the wallet pays: 2 becomes 1.
  TakeHint();
  EXPECT_EQ(Wallet().hintsBalance, 1);

  // Entering the level again does not bring the free help back.
  Play("quit \n level 9.5");
  OpenHelp();
  Play("expect not shown QuillonIcon \n expect shown HintCard/Balance");
}

TEST_F(HintTest, TheTutorialHintsByItselfForFree) {
  Enter("20.1", 1, 1);
  OpenHelp();
  Play("expect shown SkipNotYet \n expect not shown SkipButton \n expect shown FreeHint \n key back \n follow");
  EXPECT_EQ(Wallet().hintsBalance, 1);
}

TEST_F(HintTest, OverTheBarAtTheRightEdgeTheHandReachesInFromTheScene) {
  Enter("20.1", 1, 1);
  const Ref<SceneObject> hand = Driver::Object("HintHand");
  Play("wait 2");
  EXPECT_TRUE(HandShows());
  EXPECT_GT(hand->LocalScale().x, 0);

  // The hammer is dragged out of the bar onto the walnut.
  Play("tap Strawberry \n until shown Hammer \n tap Hammer");
  // The hand also shows on its way, so the wait is for its place on screen as well; the mirroring
  // is checked only once it is at the bar.
  game.WaitUntil([&] { return HandShows() && Driver::ScreenPointOf(hand->Position()).x > 1150; },
                 "the hand at the bar");
  EXPECT_LT(hand->LocalScale().x, 0);
  game.WaitUntil([&] { return !HandShows(); }, "the hand to go");
  // The mirroring has to be undone when the hand goes, or it would carry over to a hint in the
  // middle of the scene.
  EXPECT_GT(hand->LocalScale().x, 0);
}

TEST_F(HintTest, AHintAskedForBeforeTheTutorialsOwnIsFreeToo) {
  Enter("20.1", 1, 0);
  // With the free help spent first, a balance that stays at 1 can only mean that the tutorial's
  // hint is free.
  QuillonHelpController::instance->HelpUsedOnLevel();
  HintManager::instance->Setup();
  HintManager::instance->HintButtonClicked();
  Play("expect log ShowStandardHintForCondition");
  EXPECT_EQ(Wallet().hintsBalance, 1);
}

TEST_F(HintTest, NoHintIsSoldOnceTheLevelHasEnded) {
  Enter("9.5", 1, 0);
  Fire("Level Skipped");
  HintManager::instance->HintButtonClicked();
  // Free help pays before the wallet does, so this is where a hint wrongly sold would show.
  EXPECT_TRUE(QuillonHelpController::instance->IsHelpAvailable());
}

TEST_F(HintTest, NoHintIsOfferedThatWouldOnlyPointAtThePuzzleInTheRoom) {
  // Five hints in the wallet rule out a refusal for want of hints.
  Enter("1.1", 5, 0);
  Play("follow reaction 'Pearl tapped' \n key back \n wait 1 \n key back \n wait 1 \n key back \n tap Riddle \n ready");
  MinigameController::instance->currentMinigame->isInScene = true;
  HelpDialog::instance->MiniGameClosed();
  OpenHelp();
  Play("expect shown HintNotNow \n expect not shown HintButton \n expect not shown HintMissing");
}

TEST_F(HintTest, WithAnEmptyWalletAHintMustRecharge) {
  Enter("9.5", 0, 0);
  // This first hint uses up the free help, so the next group finds nothing to pay with.
  TakeHint();
  Play("tap Urn \n until shown Key");
  OpenHelp();
  // The first timed hint is ready at once, and taking it starts the charging. A tap while it
  // charges gives no hint and leaves the dialog open.
  Play("expect not shown HintMissing/Charging \n tap TimedHintButton \n wait 1");
  EXPECT_TRUE(HandShows());
  OpenHelp();
  Play("expect shown HintMissing/Charging \n tap TimedHintButton \n wait 1 \n expect dialog HelpDialog");
  Play("until not shown HintMissing/Charging \n tap MoreHint \n until dialog HintsShopDialog");
}

TEST_F(HintTest, APuzzleIsSkippedFromItsOwnSection) {
  Enter("1.1", 0, 2);
  Play("tap Riddle");
  OpenHelp();
  Play("expect not shown HintCard \n tap PuzzleSkipButton \n until reaction 'Riddle solved' \n wait 3");
  EXPECT_EQ(Wallet().skipsBalance, 1);
  OpenHelp();
  Play("expect not shown PuzzleCard \n tap SkipButton \n expect pref LevelStateTemple1.1 Skipped");
  // Both skips are spent by now, one on the puzzle and one on the level. The new one must stay in
  // the wallet, as a level already skipped cannot be skipped again.
  Wallet().AddSkips(1);
  HintManager::instance->SkipButtonClicked();
  EXPECT_EQ(Wallet().skipsBalance, 1);
}

TEST_F(HintTest, APuzzleWhoseSkipEndsTheLevelIsStillPaidFor) {
  Enter("1.1", 0, 1);
  Play("tap Riddle \n ready");
  // The level ends inside the very reaction that the skip sets off, so the payment must not depend
  // on the level still running afterwards.
  ReactionController::instance->hint.Add(nullptr, [](const std::string& id, CompletionType) {
    if (id == "Riddle solved") Fire("Finish level");
  });
  HintManager::instance->SkipMiniGameClicked();
  EXPECT_EQ(Wallet().skipsBalance, 0);
}

TEST_F(HintTest, AHintWaitsForEveryHoldToEnd) {
  Enter("9.5", 1, 0);
  using enum HintManager::HintBlockReason;
  HintManager& hints = *HintManager::instance;
  // The two reasons are held differently. DialogOpen is counted, so its two holds need two
  // removals; MouseDown is held once however often it is set, so one removal ends it. The loop
  // therefore makes three removals for four calls, and the hand shows only after the last.
  for (const auto reason : {DialogOpen, DialogOpen, MouseDown, MouseDown}) hints.StopAndHoldHint(reason);
  hints.HintButtonClicked();
  for (const auto reason : {MouseDown, DialogOpen, DialogOpen}) {
    Play("wait 1");
    EXPECT_FALSE(HandShows());
    hints.RemoveBlockReason(reason);
  }
  Play("wait 1");
  EXPECT_TRUE(HandShows());
}

TEST_F(HintTest, TheViewKeepsStillWhileAPressHoldsTheHintBack) {
  Enter("9.5", 1, 0);
  const Vec3 view = Camera::Main()->object->Position();
  Play("press 0,4");
  HintManager::instance->HintButtonClicked();
  Play("wait 2");
  // The glide to the hinted thing must wait as well as the hand, so the position has to be exactly
  // the same, not just close.
  EXPECT_EQ(Camera::Main()->object->Position(), view);
  Play("release \n wait 2");
  EXPECT_NE(Camera::Main()->object->Position(), view);
}

TEST_F(HintTest, AHintHeldBackByAPressIsPaidForOnlyWhenItShows) {
  // The urn's tap shows once the press ends, and only then is the free help spent.
  Enter("9.5", 1, 0);
  AskDuringAPress();
  Play("wait 1");
  EXPECT_TRUE(QuillonHelpController::instance->IsHelpAvailable());
  Play("release \n wait 2");
  EXPECT_TRUE(HandShows());
  EXPECT_FALSE(QuillonHelpController::instance->IsHelpAvailable());
  EXPECT_EQ(hintsUsed, 1);
}

TEST_F(HintTest, AHintHeldBackByAPressThatThenShowsNothingCostsNothing) {
  // A shake has no gesture, so the hint for it shows nothing.
  content.Write(
      "kit/tasks/shake.json",
      R"({ "params": { "thing": "?" }, "tasks": [{ "conditions": [["Shaken", ["$thing"], "$thing shaken"]] }] })");
  // Written before Enter, which loads the level. The shake comes first, so the hint is for it; a
  // hint that passed over it to the tap on the same urn would show the hand and fail the test.
  content.Write("levels/9.5/level.json",
                R"({ "template": "kit/level", "with": { "name": "9.5", "world": "Temple", "steps": [
    { "template": "kit/tasks/shake", "with": { "thing": "Urn" } }, { "template": "kit/tasks/tap", "with": { "thing": "Urn" } }
  ] } })");
  Enter("9.5", 1, 0);
  AskDuringAPress();
  Play("wait 1 \n release \n wait 2");
  EXPECT_FALSE(HandShows());
  EXPECT_TRUE(QuillonHelpController::instance->IsHelpAvailable());
  EXPECT_EQ(hintsUsed, 0);
}

TEST_F(HintTest, AHintHeldBackByAPressAndCalledOffIsPaidForWhenAskedAgain) {
  // As when the zone it was for closes while the finger is still down.
  Enter("9.5", 1, 0);
  AskDuringAPress();
  // This drops the hint that is waiting for the release, so letting go neither shows it nor pays
  // for it.
  HintHandController::instance->StopHint();
  Play("release \n wait 2");
  EXPECT_FALSE(HandShows());
  EXPECT_EQ(hintsUsed, 0);
  HintManager::instance->HintButtonClicked();
  Play("wait 2");
  EXPECT_TRUE(HandShows());
  EXPECT_FALSE(QuillonHelpController::instance->IsHelpAvailable());
  EXPECT_EQ(hintsUsed, 1);
}

TEST_F(HintTest, AHintHeldBackByAPressOnAZoneThatOpensLeadsNoFurther) {
  // The hint for the pearl leads through three zones; the press that held it back opens the first of them.
  Enter("1.1", 1, 0);
  // The finger goes down on the cupboard itself, so the release that would let the hint go on also
  // opens the zone.
  AskDuringAPress("Cupboard");
  Play("release \n wait 0.5 \n expect shown DrawerSpot");
  EXPECT_FALSE(HintHandController::instance->isHintActive());
  EXPECT_EQ(hintsUsed, 0);
  HintManager::instance->HintButtonClicked();
  Play("wait 2");
  EXPECT_TRUE(HintHandController::instance->isHintActive());
  // Only the second request is counted: the one that the opening zone called off was never paid
  // for.
  EXPECT_EQ(hintsUsed, 1);
}

TEST_F(HintTest, AHandStoppedInMidGlideStaysAway) {
  Enter("1.1", 0, 0);
  HintHandController& hand = *HintHandController::instance;
  const std::pair<ConditionEvent, void (HintHandController::*)()> cases[] = {
      {ConditionEvent::DroppedOn, &HintHandController::StopHint},
      {ConditionEvent::StayOnMove, &HintHandController::StopAndHoldHint},
  };
  for (const auto& [gesture, stop] : cases) {
    hand.ShowHint(gesture, {"Cupboard", "Riddle"});
    Play("wait 2.4");
    // These two checks make sure that the hand is between the two things, in mid glide, when it is
    // stopped.
    EXPECT_GT(hand.object->Position().x, Driver::Object("Cupboard")->Position().x);
    EXPECT_LT(hand.object->Position().x, Driver::Object("Riddle")->Position().x);
    (hand.*stop)();
    // A glide still running would put the hand back in view within this time.
    Play("wait 0.1");
    EXPECT_FALSE(HandShows());
    // Lifts the hold that StopAndHoldHint leaves, so that the refusal after the loop can only be
    // due to the gesture.
    hand.AllowHint();
  }
  EXPECT_FALSE(hand.ShowHint(ConditionEvent::Shaken, {"Cupboard"}));
}

TEST_F(HintTest, QuillonAnswersATap) {
  Play("level 1.1 \n tap Quillon \n expect reaction QuillonObjectClicked \n wait 2");
}

TEST_F(HintTest, TheLoggedHintFollowsThePlayer) {
  Play("level 9.5");
  const Ref<HintController> hints = SceneObject::Create("Hints")->Add<HintController>();
  game.Step();
  hints->ShowHint();
  Play("expect log 'HINT ShowClickHint'");
  // Asked again with no step done in between, it logs another line instead of showing the same
  // hint anew.
  hints->ShowHint();
  Play("expect log 'UZEO ISTI TASK COLLECTION' \n tap Urn \n until log HintFinished");
  hints->SetHintGroupDone(9);
  hints->ShowHint();
  Play("expect log AllTasksDone");
}

}  // namespace
