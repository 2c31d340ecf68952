// StoryController: decides between levels whether a scene of the story is due, and which.
#pragma once

#include "engine/core/component.h"
#include "level/single_level.h"

class StoryController : public Component {
 public:
  static inline Instance<StoryController> instance;

  void ResetStoryProgress();

  bool lastLevelWasSkipped = false;
  SingleLevel::LevelDifficulty lastLevelDifficulty = SingleLevel::LevelDifficulty::Easy;
};
