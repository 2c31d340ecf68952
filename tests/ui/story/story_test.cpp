/*
 * Runs the story scenes inside a real game that has been brought to level 20.1. The schedule tests
 * set a level index, let StoryController decide, and read the chosen scene from the static strings
 * of StoryDialogPlayer; the dialog tests fill those strings themselves and look at the faces, the
 * bubble and the buttons. Progress is kept in Prefs, so it is reset before each test, and again
 * inside a test that needs a fresh start.
 */
#include <set>

#include "app/build_info.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "support/game_test.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/localization/scriptable_text.h"
#include "ui/story/character_dialog.h"
#include "ui/story/expressions.h"
#include "ui/story/intro_canvas.h"
#include "ui/story/story_controller.h"
#include "ui/story/story_dialog_player.h"

namespace {

using enum SingleLevel::LevelDifficulty;

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    Play("setting fail.ads true \n pref TutorialDisabled aa \n pref BattlePassChecked aaa \n level 20.1");
    story = StoryController::instance;
    story->ResetStoryProgress();
  }

  /// The scene that opens when play goes on into the level of that index, or "".
  std::string SceneBefore(int level) {
    // Both indexes move together, and go back to 0 so that the game is not left on a level it
    // never loaded.
    LevelOrder& order = *LevelOrder::instance;
    order.activeLevelIndex = order.startedLevelIndex = level;
    LevelManager::instance->currentTypeOfLoading = cause;
    story->LevelStarted();
    order.activeLevelIndex = order.startedLevelIndex = 0;
    if (!UIManager::instance->IsOpen(DialogIDs::TutorialDialog)) return "";
    // Closed at once, so that the next call cannot take this dialog for its own. The static
    // strings still hold the scene afterwards.
    UIManager::closeDialog.Raise(DialogIDs::TutorialDialog);
    return StoryDialogPlayer::groupToShow + " " + StoryDialogPlayer::titleToShow;
  }

  // Shows a scene without asking the controller, so no schedule or switch applies. The strings are
  // set first because the dialog opens with whatever they hold.
  void Open(const std::string& group, const std::string& title) {
    StoryDialogPlayer::groupToShow = group;
    StoryDialogPlayer::titleToShow = title;
    UIManager::showDialog.Raise(DialogIDs::TutorialDialog);
    game.Wait(0.5);
  }

  Ref<StoryController> story;
  LevelManager::TypeOfLoading cause = LevelManager::TypeOfLoading::LevelFinished;
};

TEST_F(StoryTest, ASceneOpensOverTheNextLevelAndHandsItBack) {
  ReadJson(*story, R"({"levelToStart": 1})");
  // Puts the last scene three places before index 1, since 1 - (-2) = 3, which is the gap the
  // schedule keeps between scenes.
  Prefs::SetInt("lastStoryShownOnLevel", -2);
  game.scriptFolder = std::filesystem::path(kSourceFolder) / "tests/walkthroughs";
  // The first two taps bring new lines, each with its own click. The third ends the scene, and
  // only then is it counted as shown and the next level playable.
  Play(R"(include 20.1.play
          include parts/level_done.play
          until dialog TutorialDialog
          wait 2
          shot story.png
          tap NextLine
          expect sound Dialog_Click_2
          tap NextLine
          expect sound Dialog_Click_1
          tap NextLine
          expect reaction Linear
          expect pref numberOfShownLinearStories 1
          include 3.2.play)");
}

TEST_F(StoryTest, ScenesComeEveryThirdLevelUntilAllAreTold) {
  EXPECT_EQ(SceneBefore(8), "");
  std::vector<std::string> told;
  for (int level = 9; level < 140; ++level) {
    const std::string scene = SceneBefore(level);
    if (scene.empty()) continue;
    // The size of `told` before this scene is added gives its place: the first comes at 9, the
    // second at 12, and the 39th at 9 + 3 * 38 = 123.
    EXPECT_EQ(level, 9 + 3 * std::ssize(told));
    told.push_back(scene);
  }
  ASSERT_EQ(told.size(), 39u);
  // The groups are told in turn: nine Linear scenes fill places 0 to 8, Early starts at 9, Medium
  // at 20, and Late ends at 38.
  EXPECT_THAT((std::array{told[8], told[9], told[20], told[38]}),
              testing::ElementsAre("Linear 9", "Early 1", "Medium 1", "Late 8"));
  EXPECT_EQ(Prefs::GetInt("lastStoryShownOnLevel"), 123);
  story->ResetStoryProgress();
  EXPECT_EQ(SceneBefore(9), "Linear 1");
}

TEST_F(StoryTest, AHardOrSkippedLevelGetsBanterForItsPartOfTheGame) {
  story->lastLevelWasSkipped = true;
  EXPECT_EQ(SceneBefore(33), "Early 1");
  // Level 34 is only one after 33, too soon for another scene without a reset. Level 67 is far
  // enough from 34 to need none.
  story->ResetStoryProgress();
  story->lastLevelWasSkipped = false;
  story->lastLevelDifficulty = Medium;
  EXPECT_EQ(SceneBefore(34), "Medium 1");
  EXPECT_EQ(SceneBefore(67), "Late 1");
  // With all eight Late scenes told, the choice falls back to the Linear ones, which have not
  // begun since the reset.
  Prefs::SetInt("numberOfShownLateStories", 8);
  EXPECT_EQ(SceneBefore(70), "Linear 1");
}

TEST_F(StoryTest, NoSceneWhenSwitchedOffOrOutOfOrder) {
  // One switch is off at a time and is put back before the next, so each must be enough by itself
  // to stop the scene that level 9 would get.
  for (bool* condition : {&*Constants::storyEnabledOnRemote, &*Constants::storyDialogsEnabled,
                          &LevelOrder::instance->isActiveLevelPlaying}) {
    *condition = false;
    EXPECT_EQ(SceneBefore(9), "");
    *condition = true;
  }
  cause = LevelManager::TypeOfLoading::ChooseLevel;
  EXPECT_EQ(SceneBefore(9), "");
}

TEST_F(StoryTest, TheThirdAndTheEighthSkipOfferToSwitchItOff) {
  for (int skip = 1; skip <= 10; ++skip) {
    story->StorySkipped();
    // The offer is closed after every skip, so a dialog found here was opened by this very skip.
    EXPECT_EQ(game.Holds("dialog DisableStoryDialog"), skip == 3 || skip == 8) << skip;
    UIManager::closeDialog.Raise(DialogIDs::DisableStoryDialog);
  }
}

TEST_F(StoryTest, TheListenerIsGreyAndOtherFacesAreHidden) {
  Open("Linear", "1");
  // The girl speaks first, in the default colour, while the cat listens at 110 / 255, about 0.43.
  // After the tap the cat speaks: its old face goes transparent and the new one takes the default
  // colour.
  EXPECT_EQ(The<Image>("StoryGirl/Face/Moods/think")->color, Color());
  EXPECT_NEAR(The<Image>("StoryCat/Face/Moods/calm")->color.r, 110 / 255.0, 0.001);
  Play("tap NextLine \n wait 0.2");
  EXPECT_EQ(The<Image>("StoryCat/Face/Moods/calm")->color.a, 0);
  EXPECT_EQ(The<Image>("StoryCat/Face/Moods/shocked")->color, Color());
}

TEST_F(StoryTest, AFaceThatDependsOnTheLanguageTakesItsJapanesePicture) {
  Open("Linear", "1");
  const Ref<GirlExpressions> face = The<GirlExpressions>("StoryGirl/Face");
  ReadJson(*face, R"({"isLanguageDependant": true})");
  // Gives the face a picture named "Manga " plus the mood. In Japanese, asking for "laugh" must
  // show that one and hide the plain "laugh".
  Driver::Object("StoryGirl/Face/Moods/stern")->name = "Manga laugh";
  Prefs::SetString("CurrentLanguage", "Japanese");
  face->SetSpritesFromStringList({"laugh"}, false);
  game.Wait(0.2);
  EXPECT_EQ(The<Image>("StoryGirl/Face/Moods/Manga laugh")->color.a, 1);
  EXPECT_EQ(The<Image>("StoryGirl/Face/Moods/laugh")->color.a, 0);
}

TEST_F(StoryTest, TheBubbleFollowsAWindowThatChangesShape) {
  Open("Linear", "1");
  // The dialog is already open, so the bubble has to work out its width again and not only when it
  // is shown.
  Screen::Resize(1024, 768);
  game.Wait(0.1);
  EXPECT_NEAR(The<Box>("StoryGirl/Bubble")->Size().x, 700, 0.1);
}

TEST_F(StoryTest, ASecondPressWhileItClosesDoesNothing) {
  Open("Linear", "1");
  Play("press SkipStory \n release \n press SkipStory \n release \n wait 0.5 \n expect pref numberOfSkippedStories 1");
}

TEST_F(StoryTest, AMissingSceneCanStillBeLeft) {
  Open("Linear", "99");
  Play("tap NextLine \n level 20.1");
}

TEST_F(StoryTest, TypingAddsOneCharacterAFrame) {
  Open("Linear", "1");
  const Ref<ScriptableText> words = ScriptableText::Named("common.play");
  words->textData = "あそぶ";
  The<DialogText>("Bubble")->Say(words, true);
  // The first character stands there at once, and the others follow in later frames. Each takes
  // three bytes in UTF-8, so the text must grow by characters and not by bytes.
  EXPECT_EQ(The<Text>("Bubble/Words")->text, "あ");
  Play("wait 0.1 \n expect text Bubble あそぶ");
}

TEST_F(StoryTest, TheIntroCanBeSkippedBeforeTheSettingsWereEverOpened) {
  SceneObject::Create("Intro")->Add<IntroCanvas>()->SkipIntro();
}

TEST_F(StoryTest, EveryLineHasItsWordsAndFacesAndIsReachedByTheReview) {
  // The dialog is closed at this point, so its data is found only when hidden objects are
  // included.
  const Ref<StoryJson> data = Scene::FindEvery("TutorialDialog").at(0)->GetBelow<StoryJson>(Hidden::Include);
  const auto hasFace = [&](const std::string& who, const std::vector<std::string>& moods) {
    return moods.size() == 1 && data->object->Find(who + "/Face/Moods/" + moods[0]);
  };
  std::set<std::string> unseen;
  for (const auto& group : data->allStories) {
    for (const auto& scene : group.stories) {
      for (const auto& line : scene.lines) {
        const auto* structure = data->FindStructure(group.storyGroup, line.lineTitle);
        // An assertion that stops the test, because `structure` is used just below and must not be
        // null.
        ASSERT_TRUE(structure && hasFace("StoryCat", line.cat_delovi) && hasFace("StoryGirl", line.devojcica_delovi))
            << group.storyGroup << " " << line.lineTitle;
        if (group.storyGroup != "Onboarding") unseen.insert(structure->localizedLineText->textData);
      }
    }
  }
  // The review runs as a routine while the game advances half a second at a time. Each look
  // strikes out the words now in a bubble, so a line shown for less than that could be missed and
  // stay in `unseen`.
  for (const RoutineHandle review = story->Run(story->TestAllStories()); review.IsRunning(); game.Wait(0.5)) {
    for (const Ref<SceneObject> words : Scene::FindEvery("Bubble/Words")) unseen.erase(words->Get<Text>()->text);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
  // The review only shows the scenes and must not count them as told.
  EXPECT_FALSE(Prefs::Has("numberOfShownLinearStories"));
}

}  // namespace
