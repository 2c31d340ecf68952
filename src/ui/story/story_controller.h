// StoryController: decides between levels whether a scene of the story is due, and which.
#pragma once

#include "engine/core/component.h"
#include "level/single_level.h"

class StoryController : public Component {
 public:
  static void Describe(ClassInfo<StoryController>& info);
  static inline Instance<StoryController> instance;

  void OnStart() override;

  /// Runs when a level has loaded, and opens a scene if one is due.
  void LevelStarted();
  /// A player who keeps skipping is offered, twice at most, to switch the story off.
  void StorySkipped();
  void ResetStoryProgress();
  /// Plays every scene, for proofreading. It counts none of them as shown.
  Routine TestAllStories();

  // Each chooses the next scene of its kind and counts it as shown; false when there is none.
  bool TryToShowHardLevelsStory();
  bool TryToShowLinearStory();
  bool TryToShowAnyStory();
  void TryLinearStory() {}

  // Each only tells the story dialog what to play when it next opens.
  void ShowLinearStory(int index) { Choose(Thread::Linear, index); }
  void ShowEarlyStory(int index) { Choose(Thread::Early, index); }
  void ShowMediumStory(int index) { Choose(Thread::Medium, index); }
  void ShowLateStory(int index) { Choose(Thread::Late, index); }

  bool lastLevelWasSkipped = false;
  SingleLevel::LevelDifficulty lastLevelDifficulty = SingleLevel::LevelDifficulty::Easy;

 private:
  /// The groups of scenes, named as in the script.
  enum class Thread { Linear, Early, Medium, Late };
  static constexpr Thread kThreads[] = {Thread::Linear, Thread::Early, Thread::Medium, Thread::Late};

  static std::string ShownKey(Thread thread);
  static void Choose(Thread thread, int index);
  int SceneCount(Thread thread) const;
  bool TakeNextScene(Thread thread);
  bool IsSceneDue() const;

  /// The lowest index of a level before which a scene may play.
  int levelToStart = 9;
  int numberOfLinearStories = 9, numberOfEarlyStories = 11, numberOfMediumStories = 11, numberOfLateStories = 8;
};
