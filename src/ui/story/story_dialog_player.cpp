/*
 * Steps through one story or a whole group, updating both characters for each line. Enabling the
 * dialog picks the content from the static fields and starts at the first line;
 * `NextButtonClicked` then advances by line, by story and finally to the close. A line may press
 * Next by itself after a delay, during which the player's presses are ignored. Every way out goes
 * through `SkipStory`, which closes the dialog once and returns control to the level.
 */
#include "ui/story/story_dialog_player.h"

#include "engine/assets/describe.h"
#include "scene/constants.h"
#include "scene/reactions/reaction_controller.h"
#include "services/analytics/event_logging_controller.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/story/character_dialog.h"
#include "ui/story/expressions.h"
#include "ui/story/story_controller.h"

namespace {

using Character = StoryDialog::OneLine::Character;

/// A line of the onboarding that the first level and the analytics hear of. Its reaction is its id and "_imp".
struct TutorialStep {
  // Compared with the title of each line in a group run; a line that is not in the table is shown
  // without reaction or event.
  const char* lineTitle;
  const char* id;
  const char* event;
};

// Line "1.3", for example, invokes the reaction "002_tut_text1_imp" and logs
// "ftu1_005_tut_text1_imp". The titles must stay unique, as the first match is taken.
constexpr TutorialStep kTutorialSteps[] = {
    {"1.3", "002_tut_text1", "ftu1_005_tut_text1_imp"}, {"1.4", "003_tut_text2", "ftu1_006_tut_text2_imp"},
    {"1.5", "004_tut_text3", "ftu1_007_tut_text3_imp"}, {"1.6", "005_tut_text4", "ftu1_008_tut_text4_imp"},
    {"1.7", "006_tut_text5", "ftu1_009_tut_text5_imp"}, {"1.8", "007_tut_text6", "ftu1_010_tut_text6_imp"},
    {"2.1", "008_tut_text7", "ftu1_011_tut_text7_imp"}, {"2.2", "009_tut_text8", "ftu1_012_tut_text8_imp"},
    {"2.3", "010_tut_text9", "ftu1_013_tut_text9_imp"},
};

}  // namespace

REGISTER_CLASS(StoryDialogPlayer, Component);

void StoryDialogPlayer::Describe(ClassInfo<StoryDialogPlayer>& info) {
  using Player = StoryDialogPlayer;
  info.Field("allCharacters", &Player::allCharacters).Field("storyJson", &Player::storyJson);
  info.Operation("NextButtonClicked", &Player::NextButtonClicked)
      .Operation("SkipStory", &Player::SkipStory)
      .Operation("ShowStory", static_cast<void (Player::*)(const std::string&)>(&Player::ShowStory));
}

void StoryDialogPlayer::Validate() {
  // `ShowLine` uses the `Character` value as an index into this list, so both its size and its
  // order matter.
  if (allCharacters.size() != 2) throw ContentError("allCharacters is the cat, then the girl");
}

void StoryDialogPlayer::OnEnable() {
  // The component is reused between showings, and a flag left from the last close would make Next
  // and Skip dead.
  leaving = false;
  if (isTutorial) {
    Constants::onBoardingActive = true;
    ShowStory("Onboarding");
  } else {
    ShowStory(groupToShow, titleToShow);
  }
}

void StoryDialogPlayer::OnDisable() {
  // The onboarding is requested for one showing; the next opens on the chosen scene unless it is
  // requested again.
  isTutorial = false;
  StopAutoContinue();
}

void StoryDialogPlayer::ShowStory(const std::string& group) {
  // Set before `Play`, because the first line is shown within that call and already depends on it.
  isSingleStory = false;
  currentLine = currentStep = 0;
  for (const StoryJson::ListOfStories& record : storyJson->allStories) {
    if (record.storyGroup == group && !record.stories.empty()) return Play(group, record.stories);
  }
}

void StoryDialogPlayer::ShowStory(const std::string& group, const std::string& title) {
  Log::Info("ShowStory - group: {} title: {}", group, title);
  isSingleStory = true;
  currentLine = currentStep = 0;
  for (const StoryJson::ListOfStories& record : storyJson->allStories) {
    if (record.storyGroup != group) continue;
    const auto story = std::ranges::find(record.stories, title, &StoryJson::Story::storyTitle);
    // The run holds just this story, so reaching its end closes the dialog instead of going on to
    // the next title.
    if (story != record.stories.end()) return Play(group, {*story});
  }
}

void StoryDialogPlayer::Play(const std::string& group, std::vector<StoryJson::Story> run) {
  currentGroup = group;
  stories = std::move(run);
  BeginStory();
}

void StoryDialogPlayer::BeginStory() {
  currentStep = 0;
  // `currentLine` selects the story here, and `currentStep` the line within it.
  numberOfSteps = static_cast<int>(stories.at(currentLine).lines.size());
  if (numberOfSteps > 0) ShowLine();
}

void StoryDialogPlayer::ShowLine() {
  const StoryJson::Line line = stories.at(currentLine).lines.at(currentStep);
  // Single scenes skip this, so a title of theirs that equals one in the onboarding table cannot
  // set off its reaction.
  if (!isSingleStory) DoTutorialStep(line.lineTitle);
  const StoryJson::LineStructure* structure = storyJson->FindStructure(currentGroup, line.lineTitle);
  if (!structure) return;

  // A negative delay means the line waits for the player. From 0 up, Next is blocked and then
  // pressed automatically.
  if (line.autoContinueBlockDelay >= 0) {
    tempCor.Stop();
    tempCor = Run(blockNextButtonFor(line.autoContinueBlockDelay));
  }
  // Both are updated on every line, so nothing remains from the previous speaker. The listener
  // gets figure -1, a greyed face and no text, which hides the bubble.
  for (const Character who : {Character::Cat, Character::Girl}) {
    const Ref<CharacterDialog> character = allCharacters.at(static_cast<size_t>(who));
    const bool speaks = who == structure->character;
    character->ActivateSpineWithIndex(speaks ? line.spineID : -1);
    character->characterExpression->SetSpritesFromStringList(
        who == Character::Cat ? line.cat_delovi : line.devojcica_delovi, !speaks);
    character->dialogText->Say(speaks ? structure->localizedLineText : nullptr, false);
  }
}

void StoryDialogPlayer::DoTutorialStep(const std::string& lineTitle) {
  Log::Info("{}", lineTitle);
  const auto step = std::ranges::find(kTutorialSteps, lineTitle, &TutorialStep::lineTitle);
  if (step == std::end(kTutorialSteps)) return;
  if (step == std::begin(kTutorialSteps)) Log::Info("002_tut_text1_imp !!!!!!!!!!!!! $$$$$$$$$");
  // Remembered so that a later skip can report how far the player came.
  currentStepForLog = step->id;
  ReactionController::instance->InvokeReaction(currentStepForLog + "_imp");
  EventLoggingController::instance->LogujFirebase(step->event);
}

void StoryDialogPlayer::NextButtonClicked() {
  if (nextButtonBlocked || leaving) return;
  // In a story of 3 lines, presses at steps 0 and 1 show the next line. The third makes
  // `currentStep` 3, and the next story starts or the run ends.
  if (++currentStep < numberOfSteps) {
    ShowLine();
  } else if (++currentLine < std::ssize(stories)) {
    BeginStory();
  } else {
    storyFinishedEvent.Raise();
    // Cleared before `SkipStory`, which would otherwise report a run read to its end as skipped.
    actuallySkipped = false;
    SkipStory(false);
  }
  if (!SoundManager::instance) return;
  // The step is already advanced, so the two clicks alternate: line index 1 gets the second sound,
  // index 2 the first, and a new story begins with the first.
  SoundManager::instance->PlaySound(currentStep % 2 == 0 ? SoundItem::Dialog_Click_1 : SoundItem::Dialog_Click_2);
}

Routine StoryDialogPlayer::blockNextButtonFor(float delay) {
  nextButtonBlocked = true;
  co_await Seconds(delay);
  // Must come before the call below, which returns at once while the button is blocked.
  nextButtonBlocked = false;
  NextButtonClicked();
}

void StoryDialogPlayer::StopAutoContinue() {
  tempCor.Stop();
  // A stopped routine does not reach the line that lifts the block, so it is lifted here;
  // otherwise the next showing could start with Next ignored.
  nextButtonBlocked = false;
}

void StoryDialogPlayer::SkipStory(bool fromButton) {
  // The first call sets the flag and goes on. Further presses during the fade return here, so the
  // reaction, the dialog events and the skip count happen once for each showing.
  if (std::exchange(leaving, true)) return;
  Constants::onBoardingActive = false;
  StopAutoContinue();
  if (actuallySkipped) EventLoggingController::instance->LogOnboardingSkipped(currentStepForLog);
  if (!currentGroup.empty()) ReactionController::instance->InvokeReaction(currentGroup);
  UIManager::closeDialog.Raise(DialogIDs::TutorialDialog);
  UIManager::instance->UnblockGameplay();
  UIManager::showDialog.Raise(DialogIDs::GamePlayMenu);
  // Only a press of the skip button counts towards the offer to switch the story off. It comes
  // last, so that a possible offer is raised after the gameplay menu.
  if (fromButton) StoryController::instance->StorySkipped();
}
