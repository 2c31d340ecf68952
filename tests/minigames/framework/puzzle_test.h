// The fixture for a puzzle of the kit on its own: it stands, open, in a bare level of a copy of the content.
#pragma once

#include "support/game_test.h"

class PuzzleTest : public GameTest {
 protected:
  /// `with` holds the parameters of kit/locks/`kind` but for its id, "Lock", and its place. It may be called again.
  void Open(const std::string& kind, const std::string& with, const std::string& event = "CompleteMiniGame");
  /// Without the waits of a whole gesture.
  void QuickTap(const std::string& target);
  /// Counts the firings of a reaction, of any type, from now on.
  void Count(const std::string& reactionId);
  /// Hides the close-up as fast as the game can, whatever is busy.
  void CloseAtOnce();
  bool IsSolved() const { return solved > 0; }

  int fired = 0;
  int solved = 0;
};
