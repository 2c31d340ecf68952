// StoryDialogPlayer: plays a scene between the girl and the cat, or the whole onboarding, line by line.
#pragma once

#include "engine/core/component.h"
#include "ui/story/story_json.h"

class CharacterDialog;

class StoryDialogPlayer : public Component {
 public:
  static void Describe(ClassInfo<StoryDialogPlayer>& info);
  /// Empty until the dialog has been shown once.
  static inline Instance<StoryDialogPlayer> instance;
  /// A run has been read to its end.
  static inline Static<Event<>> storyFinishedEvent;

  // What plays when the dialog next opens: the onboarding, or else that scene.
  static inline Static<bool> isTutorial{false};
  static inline Static<std::string> groupToShow{"Linear"}, titleToShow{"1"};

  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  /// Every story of the group, in order.
  void ShowStory(const std::string& group);
  void ShowStory(const std::string& group, const std::string& title);
  void NextButtonClicked();
  /// Closes the dialog and hands the level to the player.
  void SkipStory(bool fromButton);
  /// Ignores Next for that long, then goes on by itself.
  Routine blockNextButtonFor(float delay);

  /// The lines of the story that is playing.
  int numberOfSteps = 1;

 private:
  void Play(const std::string& group, std::vector<StoryJson::Story> run);
  void BeginStory();
  void ShowLine();
  void DoTutorialStep(const std::string& lineTitle);
  void StopAutoContinue();

  /// The cat, then the girl.
  std::vector<Ref<CharacterDialog>> allCharacters;
  Ref<StoryJson> storyJson;

  std::string currentGroup;
  std::vector<StoryJson::Story> stories;
  bool isSingleStory = false;
  /// Indexes: of the story in `stories`, and of the line in that story.
  int currentLine = 0, currentStep = 0;

  bool nextButtonBlocked = false;
  RoutineHandle tempCor;
  /// The dialog's buttons can still be pressed while it fades away.
  bool leaving = false;

  /// Skips are reported until one run has been read to its end.
  bool actuallySkipped = true;
  std::string currentStepForLog = "001_level_started";
};
