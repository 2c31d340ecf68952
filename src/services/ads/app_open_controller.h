// Shows an app-open ad when the player comes back after a while, unless the game itself sent them away.
#pragma once

#include "engine/core/component.h"

class AppOpenController : public Component {
 public:
  /// Set by whatever makes the player leave: a full-screen ad or a link. The next return clears it.
  static inline Static<bool> skipNextAppOpenOnResume;

  void OnPause(bool paused) override;

 private:
  /// Real seconds since the start.
  double timeOfLeave = 0;
};

class FixGoogleAds : public Component {};
