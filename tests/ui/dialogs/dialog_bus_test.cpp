/*
 * Raises requests to open and close dialogs on UIManager's static events and checks its list of
 * open dialogs, which the tests share through UIManager::instance. The fixture builds a small
 * interface from templates, and single tests add a shop button, a scrolling list or the picture
 * onboarding to it. Time passes only through Step and Pass, so a test decides how far a motion has
 * come when the next request arrives.
 */
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "scene/constants.h"
#include "support/platform_test.h"
#include "ui/dialogs/levels/choose_level_dialog.h"
#include "ui/dialogs/screens/on_boarding_controller.h"
#include "ui/dialogs/ui_manager.h"

namespace {

using enum DialogIDs;
using testing::ElementsAre;

/// The interface alone: with no level to load, a first run waits and opens nothing by itself.
class DialogBusTest : public PlatformTest {
 protected:
  DialogBusTest() {
    Make(R"({"components": {"UIManager": {"gameplayBlocker": "Blocker"}}, "children": [
      {"name": "Blocker", "active": false},
      {"template": "ui/screen", "with": {"id": "MainMenu"}},
      {"template": "ui/dialog", "with": {"id": "CreditsInfoDialog", "back": "MainSettings"}},
      {"template": "ui/dialog", "with": {"id": "MainSettings"}},
      {"template": "ui/dialog", "with": {"id": "PauseDialog"}, "components": {"DialogInstance": {"controlEscapeOnlyIfAlone": true}}}
    ]})");
    Step();
  }

  static const std::vector<DialogIDs>& Open() { return UIManager::instance->openedDialogs; }
  void SetBackKey(bool down) {
    InputFeed::SetKey(Key::Back, down);
    Step();
  }
  void PressBack() {
    SetBackKey(true);
    SetBackKey(false);
  }
};

TEST_F(DialogBusTest, TheLevelIsShieldedUntilTheLastDialogCloses) {
  // The second request for MainSettings adds no second entry, so one close is enough to remove it.
  // The shield then rests on CreditsInfoDialog alone.
  for (const DialogIDs id : {MainSettings, CreditsInfoDialog, MainSettings}) UIManager::showDialog.Raise(id);
  EXPECT_THAT(Open(), ElementsAre(MainSettings, CreditsInfoDialog));
  UIManager::closeDialog.Raise(MainSettings);
  EXPECT_TRUE(UIManager::instance->IsGameplayBlocked());
  UIManager::closeDialog.Raise(CreditsInfoDialog);
  EXPECT_FALSE(UIManager::instance->IsGameplayBlocked());
}

TEST_F(DialogBusTest, ADialogsContentEndsAsItsLastRequestSaysHoweverSoonThatCame) {
  // With 0 steps both requests fall into the same step; the other counts let the first one get
  // further before it is reversed.
  for (const int steps : {0, 1, 5, 60}) {
    for (const bool endsOpen : {true, false}) {
      (endsOpen ? UIManager::closeDialog : UIManager::showDialog).Raise(MainSettings);
      Step(steps);
      (endsOpen ? UIManager::showDialog : UIManager::closeDialog).Raise(MainSettings);
      Pass(1);
      EXPECT_EQ(static_cast<bool>(Scene::Find("MainSettings/Motion/Dialog")), endsOpen) << steps;
    }
  }
}

TEST_F(DialogBusTest, OnePressOfBackGoesOneStepBack) {
  UIManager::showDialog.Raise(CreditsInfoDialog);
  // CreditsInfoDialog names MainSettings as its way back, so one press swaps the two. If the press
  // and its release both counted, MainSettings would be gone as well.
  PressBack();
  EXPECT_THAT(Open(), ElementsAre(MainSettings));
  PressBack();
  EXPECT_THAT(Open(), testing::IsEmpty());
}

TEST_F(DialogBusTest, BackLeavesADialogThatItDidNotStartInOrThatIsNotAlone) {
  // The key goes down before the dialog opens and comes up after it, so the dialog sees only the
  // release.
  SetBackKey(true);
  UIManager::showDialog.Raise(MainSettings);
  SetBackKey(false);
  EXPECT_THAT(Open(), ElementsAre(MainSettings));

  UIManager::ReplaceDialog(MainSettings, MainMenu);
  UIManager::showDialog.Raise(PauseDialog);
  PressBack();
  // PauseDialog has controlEscapeOnlyIfAlone set, and MainMenu is open beside it, so Back changes
  // nothing.
  EXPECT_THAT(Open(), ElementsAre(MainMenu, PauseDialog));
}

TEST_F(DialogBusTest, TheShopGoesBackToTheDialogThatItWasOpenedFrom) {
  const auto button =
      Make(R"({"template": "ui/bare_button", "with": {"size": 10, "closes": "MainSettings", "opens": "CoinsShopDialog"},
      "components": {"ButtonAction": {"opensShop": true, "shopOpenedFrom": "LastOpenedDialog"}}})");
  UIManager::showDialog.Raise(MainSettings);
  // One click closes MainSettings and opens the shop, so the shop must still know where it came
  // from after that dialog has left the list.
  button->Get<Button>()->Click();
  EXPECT_THAT(Open(), ElementsAre(CoinsShopDialog));
  UIManager::instance->CloseShop();
  EXPECT_THAT(Open(), ElementsAre(MainSettings));
}

TEST_F(DialogBusTest, AListScrollsUntilTheFocusedButtonIsInView) {
  Constants::selectButtonsEnabled = true;
  Make(
      R"({"name": "List", "components": {"Box": {"size": [400, 700]}, "ScrollView": {"content": "Rows", "verticalBar": "Bar"}, "ScrollControllLanguages": {}},
    "children": [{"name": "Bar", "components": {"ScrollBar": {"vertical": true}}},
      {"name": "Rows", "components": {"Box": {"anchor": "stretch-top", "pivot": "top"}, "Column": {"fit": true}}, "children": [
        {"each": 8, "name": "Row$i", "template": "ui/bare_button", "with": {"size": [300, 320]},
         "components": {"ButtonAction": {"languageButton": true, "scrollControlLanguages": "List"}},
         "children": [{"name": "selectedButton", "active": false}]}]}]})");
  Pass(0.2);
  // Rows are 320 high and the view 700, so no more than two fit whole and Row5 starts out of
  // sight.
  Focus::Select(Scene::Find("Row5"));
  Pass(5);
  const Rect view = Box::Of(*Scene::Find("List")).WorldRect(), row = Box::Of(*Scene::Find("Row5")).WorldRect();
  EXPECT_TRUE(view.Contains(row.Min()) && view.Contains(row.Max()));
  EXPECT_TRUE(Scene::Find("Row5/selectedButton"));
}

TEST_F(DialogBusTest, ThePictureOnboardingIgnoresHastyTapsAndEndsInTheLevel) {
  const auto onboarding =
      Make(R"({"components": {"OnBoardingController": {"aquariumObject": "Bowl", "aquariumSkeletonGraphic": "Bowl"}},
    "children": [{"each": 9, "name": "Picture$i", "active": false},
      {"name": "Bowl", "active": false, "components": {"Skeleton": {"data": {"parts": {"lid": {}}, "animations": {"Aquarium_Key_Action_2": {"length": 1}}}}}}]})")
          ->Get<OnBoardingController>();
  // Blocked by hand first; otherwise the last check could not show that the onboarding lifts the
  // block.
  UIManager::instance->BlockGameplay(TutorialDialog);
  onboarding->MoveToNext();
  Pass(8.1);
  for (int picture = 1; picture <= 7; ++picture) {
    // From the second round on, this call comes straight after the one that ended the round
    // before, so it is the hasty tap. If it counted, the pictures would run one ahead of the loop.
    onboarding->MoveToNext();
    EXPECT_TRUE(Scene::Find(fmt::format("Picture{}", picture)));
    EXPECT_EQ(static_cast<bool>(Scene::Find("Bowl")), picture == 5 || picture == 6);
    Pass(2.1);
    onboarding->MoveToNext();
  }
  EXPECT_THAT(Open(), ElementsAre(GamePlayMenu));
  EXPECT_FALSE(UIManager::instance->IsGameplayBlocked());
}

TEST(LevelListTest, ScrollsToTheLineOfTheChosenLevel) {
  const std::tuple<int, int, float> cases[] = {{7, 30, 0}, {12, 30, 4 / 7.f}, {20, 30, 6 / 7.f}, {21, 30, 1},
                                               {0, 0, 0},  {1, 2, 0},         {9, 10, 1}};
  for (const auto& [index, count, value] : cases)
    EXPECT_EQ(ChooseLevelDialog::ScrollValueFor(index, count), value) << index;
}

}  // namespace
