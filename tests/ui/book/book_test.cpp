/*
 * Plays the real game through its book of menu pages: the layout in several window shapes, the
 * paged level list, presses on tabs and pages, and a second book from the tests' own content.
 * Window size and touch are options of the launch, and Open launches the game, so a test sets them
 * first; later changes of shape go through Screen::Resize. Resting places are measured only after
 * a fixed wait for the movement to end.
 */
#include "app/build_info.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/core/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/group.h"
#include "engine/widgets/mask.h"
#include "support/game_test.h"
#include "ui/book/book_interface_controller.h"
#include "ui/book/page_pointer.h"

namespace {

class BookTest : public GameTest {
 protected:
  void Open() { Play("setting fail.ads true \n menu 3.2"); }

  Ref<BookInterfaceController> OpenDesktopBook() {
    Open();
    // The template lies in the tests' own content, so that folder has to be mounted before the
    // load.
    Content::Mount(std::filesystem::path(kSourceFolder) / "tests/content");
    const Ref<SceneObject> book = Template::Load("book/desktop").Instantiate();
    game.Wait(0.1);
    return book->Get<BookInterfaceController>();
  }

  // The page meshes are seen by BookCamera, so a point on one becomes a pointer position through
  // that camera.
  static Vec2 OnScreen(Vec3 point) { return The<Camera>("BookCamera")->WorldToScreen(point); }
};

struct Shape {
  int width, height;
  const char* tabs;
  float bookX, pageScale, previewWidth;
};

class BookShapeTest : public BookTest, public testing::WithParamInterface<Shape> {};

TEST_P(BookShapeTest, LaysItselfOutAndAnswersAFinger) {
  const Shape shape = GetParam();
  game.options.width = shape.width;
  game.options.height = shape.height;
  game.options.touch = true;
  Open();
  EXPECT_TRUE(game.Holds(fmt::format("shown Book/{}", shape.tabs)));
  EXPECT_NEAR(Driver::Object("Book")->LocalPosition().x, shape.bookX, 0.001);
  EXPECT_NEAR(Driver::Object("MainPage")->LocalScale().x, shape.pageScale, 0.001);
  // The preview is 937 high and takes its width from the screen's shape: 1920 / 1080 x 937 =
  // 1665.8, so 1666.
  EXPECT_EQ(The<RenderTexture>("PreviewCamera")->Size(), Vec2(shape.previewWidth, 937));

  Play(R"(tap MainShopButton
          until shown ShopPage
          tap HintsTab
          expect shown HintsRow
          tap MainPlayButton
          until shown MainPage
          tap PlaySection/Play
          level 3.2
          tap SettingsButton
          wait 0.5
          tap Home
          menu 3.2)");
  EXPECT_NEAR(Driver::Object("MainPage")->LocalScale().x, shape.pageScale, 0.001);
  // ShopPage is hidden by now, so the search must include hidden objects.
  EXPECT_EQ(Driver::Object("MainPage")->Position(), Scene::FindEvery("ShopPage", Hidden::Include).at(0)->Position());
}

INSTANTIATE_TEST_SUITE_P(Screens, BookShapeTest,
                         testing::Values(Shape{1920, 1080, "Tabs", 1.546f, 0.87f, 1666},
                                         Shape{1280, 800, "SquareTabs", 0.7f, 0.9f, 1499},
                                         Shape{1024, 768, "SquareTabs", 0.7f, 0.9f, 1249},
                                         Shape{1680, 720, "Tabs", 0, 1, 2186}));

// The columns of the level list that show, left to right, each wholly inside the view and none across the spine.
std::vector<int> ColumnsInView() {
  const Ref<SceneObject> view = Driver::Object("LevelsView");
  const Rect shown = Box::Of(*view).LocalRect();
  std::vector<int> columns;
  // Levels fill the list three to a column, so levels 1, 4 and 7 stand for columns 0, 1 and 2. The
  // walk ends at the first number that has no button.
  for (int level = 1; Scene::Find(fmt::format("Level {} button", level)); level += 3) {
    const Rect cell = Box::Of(*Scene::Find(fmt::format("Level {} button", level))).RectIn(*view);
    if (cell.Max().x <= shown.Min().x || cell.Min().x >= shown.Max().x) continue;
    EXPECT_TRUE(cell.Min().x >= shown.Min().x - 0.5f && cell.Max().x <= shown.Max().x + 0.5f) << "cut off: " << level;
    EXPECT_FALSE(cell.Min().x < shown.Centre().x && cell.Max().x > shown.Centre().x) << "on the spine: " << level;
    columns.push_back((level - 1) / 3);
  }
  return columns;
}

// The narrow screen's arrow lies where the hidden inventory would be.
class LevelListTest : public BookTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelListTest, TurnsWholePagesOfColumns) {
  std::tie(game.options.width, game.options.height) = GetParam();
  game.options.touch = game.options.width == 1024;
  Play("menu 10.5 \n tap MainLevelsButton \n until shown LevelsPage \n wait 0.5");
  std::vector<int> first = ColumnsInView();
  ASSERT_EQ(first.size(), 4u);
  int levels = 0;
  while (Scene::Find(fmt::format("Level {} button", levels + 1))) ++levels;
  // The bar travels by whole lines of three, so where the last column is full the last page ends on a blank.
  const int lastPage = levels / 3 - 3, columnsInAll = (levels + 2) / 3;
  for (const char* arrow : {"Later", "Earlier"}) {
    const int way = std::string_view(arrow) == "Later" ? 1 : -1;
    // Enough presses to cross the whole list, from anywhere in it.
    for (int page = 0; page < columnsInAll / 3 + 1; ++page) {
      Play(fmt::format("tap {} \n wait 0.7", arrow));
      const std::vector<int> columns = ColumnsInView();
      ASSERT_FALSE(columns.empty()) << arrow << " " << page;
      // With 30 levels there are 10 columns and the last page starts at column 7, so it shows
      // min(4, 10 - 7) = 3. With 31 there are 11 columns, the start is still 7, and 4 show.
      ASSERT_EQ(columns.size(), std::min(4, columnsInAll - columns.front())) << arrow << " " << page;
      // A page is three columns on, but where the list ends.
      const int expected = std::clamp(first.front() + 3 * way, 0, lastPage);
      // With a last page of 7, Later goes from 0 to 3, 6 and 7 and then stays there; Earlier goes
      // back over 4 and 1 to 0.
      EXPECT_EQ(columns.front(), expected) << arrow << " " << page;
      first = columns;
    }
    EXPECT_EQ(first.front(), way > 0 ? lastPage : 0);
  }
}

// However the list is pushed, it comes to rest showing whole columns, and an arrow then goes three columns from there.
TEST_P(LevelListTest, ComesToRestOnAWholePageAfterHastyPressesAndDrags) {
  std::tie(game.options.width, game.options.height) = GetParam();
  game.options.touch = game.options.width == 1024;
  Play("menu 10.5 \n tap MainLevelsButton \n until shown LevelsPage \n wait 0.5");
  const int start = ColumnsInView().at(0);
  // Long enough for a flung list to slow down and stop.
  const auto settle = [&] {
    game.Wait(3);
    const std::vector<int> columns = ColumnsInView();
    EXPECT_EQ(columns.size(), 4u);
    return columns.empty() ? -1 : columns.front();
  };
  // The taps come 0.12 s apart, well within the 0.7 s that the test above allows for one page, so
  // the next tap comes while the list still moves.
  const auto press = [&](const char* arrow, int times) {
    for (int i = 0; i < times; ++i) {
      game.TapAt(game.Aim(arrow));
      game.Wait(0.12);
    }
  };
  press("Earlier", 2);
  EXPECT_EQ(settle(), std::max(start - 6, 0));
  press("Later", 3);
  // Each hasty press must count in full: from column 2, two presses back stop at 0, and three
  // forward then reach 9.
  EXPECT_EQ(settle(), std::max(start - 6, 0) + 9);

  // A slow push and a flick, each by less than a column and a half.
  int from = ColumnsInView().at(0);
  // Both aims are in the middle row, one column apart: with column 3 first, level 11 is in it and
  // level 14 in the next. They are places on the screen, so they still serve for the second push,
  // when other levels lie there.
  const Vec2 left = game.Aim(fmt::format("Level {} button", 3 * from + 2)),
             right = game.Aim(fmt::format("Level {} button", 3 * from + 5));
  for (const double seconds : {1.0, 0.08}) {
    game.Press(right);
    game.Move(right + 1.4f * (left - right), seconds);
    game.Release();
    const int rest = settle();
    // How far a push carries is left open. That it stopped on a whole column shows in the exact
    // three columns back and forth from there.
    EXPECT_GT(rest, from) << seconds;
    press("Earlier", 1);
    EXPECT_EQ(settle(), rest - 3) << seconds;
    press("Later", 1);
    EXPECT_EQ(settle(), rest) << seconds;
    from = rest;
  }
  // A notch of the wheel, away from the player, is one column back.
  if (!game.options.touch) {
    game.Zoom(1);
    EXPECT_EQ(settle(), from - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelListTest, testing::Values(std::pair(1280, 720), std::pair(1024, 768)));

TEST_F(BookTest, ThePreviewFollowsAWindowThatChangesShape) {
  Open();
  Screen::Resize(1024, 768);
  Play("wait 0.1 \n tap MainShopButton \n until shown ShopPage \n tap HintsTab \n expect shown HintsRow");
  Play("tap MainPlayButton \n until shown MainPage");
  EXPECT_EQ(The<RenderTexture>("PreviewCamera")->Size(), Vec2(1249, 937));
}

TEST_F(BookTest, ATallWindowPutsTheSameBarsRoundTheBookTheLevelAndTheDialogs) {
  Open();
  Screen::Resize(800, 900);
  game.Wait(0.1);
  const Rect view = The<Camera>("BookCamera")->viewport;
  EXPECT_LT(view.height, 1);
  for (const char* camera : {"MainCamera", "StaticCamera", "UiCamera"}) {
    EXPECT_EQ(The<Camera>(camera)->viewport, view) << camera;
  }
}

TEST_F(BookTest, OnlyAShortStillPressIsATapOnATab) {
  Open();
  // The longest press that still counts as a tap lies between 0.6 and 0.75 s. The press that works
  // comes last, because it leaves the main page that the first two must find still showing.
  Play("press MainShopButton \n wait 0.75 \n release \n wait 1 \n expect shown MainPage");
  Play("press MainShopButton \n move MainLevelsButton \n release \n wait 1 \n expect shown MainPage");
  Play("press MainShopButton \n wait 0.6 \n release \n wait 1 \n expect shown ShopPage");
}

TEST_F(BookTest, ATapBesideThePagesPressesNothingOnThem) {
  game.options.touch = true;
  Open();
  // This tap comes first so that a tap outside the pages would bring the dialog back if it reused
  // the last place that was hit.
  Play("tap OtherGames \n wait 0.5 \n key back \n wait 0.5");
  game.TapAt({4, 4});
  EXPECT_FALSE(game.Holds("dialog MoreGamesDialog"));
}

TEST_F(BookTest, TheMiddleOfTheMeshIsTheMiddleOfThePage) {
  Open();
  game.Move(OnScreen(The<Mesh>("Slika")->PointAt({0.5f, 0.5f})));
  PointerEvent event;
  std::vector<Ref<SceneObject>> hits;
  // The event goes in without a position. Raycast takes the pointer's place, maps it through the
  // mesh and writes the place on the page into the event.
  The<CustomRaycaster>("MainPage")->Raycast(event, hits);
  EXPECT_NEAR(event.position.x, 1128, 0.1);
  EXPECT_NEAR(event.position.y, 562.5, 0.1);
  EXPECT_THROW(WorldToUIRaycastMapper::instance->MovedToPage(BookPage::LevelsSteam), std::out_of_range);
}

TEST_F(BookTest, TheDesktopSetTurnsFromEveryPageToEveryOther) {
  using enum BookPage;
  const Ref<BookInterfaceController> book = OpenDesktopBook();
  const BookPage pages[] = {MAIN, LevelsSteam, LeaderboardSteam, SettingsSteam, AchievementsEpic};
  for (const BookPage from : pages) {
    for (int to = 0; to < std::ssize(pages); ++to) {
      book->ShowPageSteam(from);
      // The turn to the first page must be over, or the check of Turning below would see that one.
      game.Wait(1);
      book->ShowPageSteam(pages[to]);
      EXPECT_EQ(game.Holds("shown Turning"), from != pages[to]);
      game.Wait(1);
      for (int page = 0; page < std::ssize(pages); ++page) {
        EXPECT_EQ(game.Holds(fmt::format("shown Desk{}", page)), page == to);
      }
      EXPECT_EQ(The<Group>(fmt::format("Desk{}", to))->alpha, 1);
    }
  }
  book->ObjectClicked("MainSettingsButtonSteam");
  Play("wait 1 \n expect shown Desk3 \n expect not shown Turning");
  EXPECT_EQ(Driver::Object("Mark4")->LocalPosition().y, 1);
}

TEST_F(BookTest, ItsOwnLevelEntryMovesTheCameraThenFadesTheMasks) {
  OpenDesktopBook()->PlayButtonClicked();
  game.Wait(1.2);
  // At 1.2 s the camera has arrived and the masks are half faded, so one moment shows both the
  // finished move and the fade that follows it.
  EXPECT_EQ(Driver::Object("Eye")->LocalPosition().x, 4);
  EXPECT_NEAR(The<Mask>("Desk0")->alpha, 0.5, 0.05);
  Play("expect dialog MainMenu \n wait 0.25 \n expect dialog GamePlayMenu \n expect not shown Eye");
  EXPECT_EQ(The<Mask>("Desk0")->alpha, 0);
}

}  // namespace
