// StoryDialogPlayer: plays a scene between the girl and the cat.
#pragma once

#include "engine/core/component.h"

class StoryDialogPlayer : public Component {
 public:
  /// The next scene is the onboarding.
  static inline Static<bool> isTutorial{false};
};
