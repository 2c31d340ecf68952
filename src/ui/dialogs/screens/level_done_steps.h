// The steps that both level-done dialogs take: the plain one and the reward track's.
#pragma once

namespace LevelDoneSteps {

void CloseHelpDialog();

// The ways on, in the order in which they are tried. Each gives true when it was its turn.
/// A live event has just ended. Offline it opens nothing, and the player may press again.
bool TryEndedEventLeaderboard();
/// The tutorial's last level has just been finished for the first time.
bool IsTutorialEnding();
/// Stores that the tutorial is over, and replaces the plain level-done dialog by the one that says so.
void CompleteTutorial();
bool TryVideoOffer();

}  // namespace LevelDoneSteps
