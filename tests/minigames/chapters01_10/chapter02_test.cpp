// The rules of the snail house's puzzles that their walkthroughs do not show.
#include "minigames/chapters01_10/chapter02/mailbox.h"
#include "minigames/puzzle_ending_test.h"

namespace {

class SnailHouseTest : public PuzzleEndingTest {
 protected:
  void ExpectEmpty(int slot) {
    Play(fmt::format("expect field PanesGame PuzzleContoller2_2.currentEmptyPosition {}", slot));
  }
};

TEST_F(SnailHouseTest, APaneSlidesOnlyAlongALinkAndOnlyAtATap) {
  Open("2.2", "Panes");
  ExpectEmpty(3);
  // Slot3 is empty. Tapping it, or the panes at 1 and 5, moves nothing, and neither does a drag
  // from Slot4, though a tap there works below.
  Play("tap Slot3 Slot1 Slot5 \n drag Slot4 Slot3");
  ExpectEmpty(3);
  // The second tap comes during the slide.
  Play("tap Slot4 \n press Slot5 \n release \n ready");
  ExpectEmpty(4);
  Play("tap Slot0");
  ExpectEmpty(4);
  // The empty place goes from 4 to 8 and then back to 4, so this link can be used both ways, while
  // Slot0 has no link to 4.
  Play("tap Slot8");
  ExpectEmpty(8);
  Play("tap Slot4");
  ExpectEmpty(4);
}

TEST_F(SnailHouseTest, ASkipInMidSlideStillCompletesTheWindow) {
  Open("2.2", "Panes");
  Play("tap Slot4");
  Skip();
  // A skip does not close at once: the game is still up at 0.05 s and gone by 0.15 s, slide or no
  // slide.
  Play("wait 0.05 \n expect shown PanesGame \n wait 0.1 \n expect not shown PanesGame");
}

TEST_F(SnailHouseTest, ThePaintBoxMixesTwoColoursAtMost) {
  Open("2.3", "PaintBox");
  Play("tap PrimaryBlue \n expect shown Mix3 \n expect sound Click_Enter_2");
  Play("tap PrimaryYellow \n expect shown Mix2 \n expect shown PrimaryRed/Up \n expect sound Click_Enter");
  // A second tap on a chosen colour takes it out again. That leaves blue alone, which Enter then
  // refuses.
  Play("tap PrimaryYellow \n expect not shown Mix2 \n expect sound Click_Enter_3");
  Play("tap Enter \n expect sound Negative_Gameplay");
}

TEST_F(SnailHouseTest, AWrongColourClearsTheWindowsAndTheTurningPointerHoldsTheBoxOpen) {
  Open("2.3", "PaintBox");
  // The back key and the press on blue both fall in the pointer's turn and must be ignored, so the
  // box stays open and Mix0 is unchanged.
  Play("tap Enter \n key back \n press PrimaryBlue \n release \n wait 1");
  Play("expect shown Window0/Red \n expect shown Mix0 \n expect shown Enter/Up");
  EXPECT_NEAR(Driver::Object("Pointer")->Angle(), 8.57, 0.01);

  // The same mix is right for the first window but wrong for the next, so the window already won
  // is cleared and the pointer returns to 0. The mix itself stays.
  Play("tap Enter \n ready \n expect not shown Window0/Red \n expect shown Mix0");
  EXPECT_NEAR(Driver::Object("Pointer")->Angle(), 0, 0.01);
}

TEST_F(SnailHouseTest, TheMailboxCodeMayBeginAnywhereAndALongPressEntersNothing) {
  Open("2.5", "Mailbox");
  Play("tap RightButton LeftButton LeftButton RightButton RightButton LeftButton LeftButton LeftButton");
  // Half a second is too long for a tap, so the button goes down and up again without adding to
  // the code.
  Play("press LeftButton \n expect shown LeftButton/Down \n wait 0.5 \n release \n expect shown LeftButton/Up");
  Play("tap Casing+0,3 RightButton \n expect shown MailboxGame");
  const auto mailbox = The<MailBox2_5>("MailboxGame");
  EXPECT_EQ(mailbox->RaycastInteractable(WithZ(game.Aim("RightButton"), 0)), The<Button2_5>("RightButton"));
  EXPECT_FALSE(mailbox->RaycastInteractable(WithZ(game.Aim("Casing+0,3"), 0)));
  // Only this last entry completes the code, after all the earlier ones, so what was entered
  // before the code begins does no harm.
  Play("tap LeftButton \n expect not shown MailboxGame");
}

}  // namespace
