/*
 * Lays the book menu out for the screen's shape, turns its pages and answers taps on its tabs.
 * Taps found by a ray in OnFrame and clicks that arrive by name share the same handling of object
 * names. A turn fades the old page out, triggers a leaf animation and fades the new page in. The
 * short set and the desktop set have their own pages and turn tables but share currentPage and the
 * turning code. Highlighting a tab is a separate step from turning the page, and the scale worked
 * out by the layout is what the play section returns to.
 */
#include "ui/book/book_interface_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/box.h"
#include "engine/widgets/group.h"
#include "engine/widgets/mask.h"
#include "scene/constants.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/book/page_pointer.h"
#include "ui/dialogs/screens/main_menu_screen.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr double kLayoutDelay = 0.05;
constexpr double kPageFadeSeconds = 0.2;
constexpr double kPlaySectionSeconds = 0.3;
constexpr double kCameraMoveSeconds = 1, kMaskFadeSeconds = 0.4;

// Straight lines over the screen's aspect, which reach 0 and 1 at the widest that they serve.
constexpr float BookX(float aspect) { return 8.6449f - 3.99302626f * aspect; }
// At 16:9, an aspect of about 1.778, the pages scale to 0.87 and the book's x is about 1.55; at
// 2.16 the scale is 1 and x about 0.02.
constexpr float PageScale(float aspect) { return 0.340116262f * aspect + 0.265348852f; }
constexpr Vec2 kSquareBookPosition(0.7f, 0);
constexpr float kSquarePageScale = 0.9f, kSquarePlaySectionScale = 1.3f;

void Highlight(const std::vector<Ref<Animator>>& tabs, int index) {
  // Clears the other tabs in the same pass, so at most one stays selected; an index outside the
  // list clears them all.
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetBool("Selected", i == index);
}

// Sets the offsets outright instead of adding to them, so repeating a call moves nothing further
// and an inset of 0 undoes the shift.
void ShiftPage(Ref<Group> page, float inset) { Box::Of(*page->object).SetOffsets({-inset, inset}, {-inset, inset}); }

}  // namespace

REGISTER_CLASS(BookInterfaceController, Component);
REGISTER_CLASS(PlaySectionRefresh, Component);

void BookInterfaceController::Describe(ClassInfo<BookInterfaceController>& info) {
  using Book = BookInterfaceController;
  info.Field("bookHolder", &Book::bookHolder)
      .Field("bookBlocker", &Book::bookBlocker)
      .Field("bookCamera", &Book::bookCamera)
      .Field("mainMenuScreen", &Book::mainMenuScreen)
      .Field("mainPageAnim", &Book::mainPageAnim)
      .Field("shopPageAnim", &Book::shopPageAnim)
      .Field("bookInterfaces", &Book::bookInterfaces)
      .Field("bookInterfacesSteam", &Book::bookInterfacesSteam)
      .Field("masks", &Book::masks)
      .Field("currentPage", &Book::currentPage)
      .Field("buttonsHolder", &Book::buttonsHolder)
      .Field("buttonsHolder43", &Book::buttonsHolder43)
      .Field("selectionButtons", &Book::selectionButtons)
      .Field("selectionButtons43", &Book::selectionButtons43)
      .Field("selectionButtonsSteam", &Book::selectionButtonsSteam)
      .Field("selectionButtons43Steam", &Book::selectionButtons43Steam)
      .Field("selectionButtonsPro", &Book::selectionButtonsPro)
      .Field("selectionButtons43Pro", &Book::selectionButtons43Pro)
      .Field("maxAspect", &Book::maxAspect)
      .Field("iPadOffset", &Book::iPadOffset)
      .Field("scaledSizeForPlaySection", &Book::scaledSizeForPlaySection)
      .Field("clickAllowedTime", &Book::clickAllowedTime)
      .Field("clickDelta", &Book::clickDelta);
  // ShowPage and ObjectClicked are overloaded; the casts pick the versions that take a plain
  // number and a text.
  info.Operation("SelectButton", &Book::SelectButton)
      .Operation("SelectButtonSteam", &Book::SelectButtonSteam)
      .Operation("ShowPage", static_cast<void (Book::*)(int)>(&Book::ShowPage))
      .Operation("ShowPageSteam", &Book::ShowPageSteam)
      .Operation("SetPlaySection", &Book::SetPlaySection)
      .Operation("RefreshPlaySection", &Book::RefreshPlaySection)
      .Operation("PlayButtonClicked", &Book::PlayButtonClicked)
      .Operation("MoreGames", &Book::MoreGames)
      .Operation("ObjectClicked", static_cast<void (Book::*)(const std::string&)>(&Book::ObjectClicked));
}

// Other methods take pages by their place in these lists, and the play section takes the front one
// unchecked, so a wrong count has to stop here. The desktop set may be left empty.
void BookInterfaceController::Validate() {
  if (bookInterfaces.size() != kShortSetPages) throw ContentError("a book needs its main, shop and levels page");
  if (!bookInterfacesSteam.empty() && bookInterfacesSteam.size() != kDesktopSetPages) {
    throw ContentError("the desktop set is the main, levels, leaderboard, settings and achievements page");
  }
}

void BookInterfaceController::OnEnable() {
  bookHolder->SetActive(true);
  SelectButton(static_cast<int>(currentPage));
  // Before the layout has run there is no calculated scale to go back to. On a screen wider than
  // maxAspect this is never reached, since the layout returns before setting the flag.
  if (alreadySet) SetPlaySection(false);
}

void BookInterfaceController::OnStart() {
  SelectButton(0);
  CallAfter("SetBookForAspect", kLayoutDelay, &BookInterfaceController::SetBookForAspect);
}

void BookInterfaceController::OnDisable() {
  if (bookHolder) bookHolder->SetActive(false);
}

void BookInterfaceController::SetBookForAspect() {
  const Vec2 screen = Screen::Size();
  const float aspect = screen.x / screen.y;
  // Returning here leaves the book and the pages as the content placed them.
  if (aspect > maxAspect) return Log::Info("Aspect 2.16 or bigger-no changes");
  Log::Info("aspect: {}", aspect);

  Vec3 place = bookHolder->LocalPosition();
  place.x = BookX(aspect);
  calculatedScaleForPages = PageScale(aspect);
  // This ratio is height over width, the reverse of aspect: a screen of 2048 by 1536 gives 0.75
  // here and 1.333 above.
  isSquareScreen = screen.y / screen.x > Constants::aspectForIPads;
  if (isSquareScreen) {
    buttonsHolder->SetActive(false);
    buttonsHolder43->SetActive(true);
    // Replaces the x from the straight line but keeps the book's depth. The page scale and the
    // play section's size are replaced by fixed values too.
    place = Vec3(kSquareBookPosition, place.z);
    calculatedScaleForPages = kSquarePageScale;
    scaledSizeForPlaySection = kSquarePlaySectionScale;
  }
  bookHolder->SetLocalPosition(place);
  for (const Pages* pages : {&bookInterfaces, &bookInterfacesSteam}) {
    for (const Ref<Group> page : *pages) {
      page->object->SetLocalScale(calculatedScaleForPages);
      if (isSquareScreen) ShiftPage(page, static_cast<float>(iPadOffset));
    }
  }
  alreadySet = true;
  SelectButton(0);
}

void BookInterfaceController::SetPreviewRunning(bool running) const {
  if (running) {
    mainMenuScreen->ShowPreview(false);
  } else {
    mainMenuScreen->HidePreview(false);
  }
}

// Changes only the highlight and the preview; the page stays where it is. Both rows of tabs are
// updated, so it does not matter which holder is active.
void BookInterfaceController::SelectButton(int index) {
  SetPreviewRunning(index == 0);
  Log::Info("SelectButton: {}", index);
  Highlight(selectionButtons, index);
  Highlight(selectionButtons43, index);
}

void BookInterfaceController::SelectButtonSteam(int index) {
  SetPreviewRunning(index == 0);
  Log::Info("SelectButton: {}", index);
  // One index serves all four rows, so their tabs must stand in the same order.
  for (const Tabs* tabs :
       {&selectionButtonsSteam, &selectionButtons43Steam, &selectionButtonsPro, &selectionButtons43Pro}) {
    Highlight(*tabs, index);
  }
}

void BookInterfaceController::ShowPage(PageId id) {
  StartTurn(id, ShortSetTurns(), bookInterfaces);
  // A negative id turns into a huge size_t, so this one comparison rules out both ends.
  const bool inShortSet = static_cast<size_t>(id) < kShortSetPages;
  if (inShortSet && WorldToUIRaycastMapper::instance) WorldToUIRaycastMapper::instance->MovedToPage(id);
}

void BookInterfaceController::ShowPage(int id) {
  ShowPage(static_cast<PageId>(id));
  // In the short set a page's id is also the position of its tab.
  SelectButton(id);
}

void BookInterfaceController::ShowPageSteam(PageId id) { StartTurn(id, DesktopSetTurns(), bookInterfacesSteam); }

void BookInterfaceController::StartTurn(PageId id, std::span<const PageTurn> turns, const Pages& pages) {
  if (id == currentPage) return Log::Info("Already on correct page");
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundItem::Click_Page_Turn);
  for (const PageTurn& turn : turns) {
    if (turn.from == currentPage && turn.to == id) Run(turn.name, TurnPage(turn, pages));
  }
  // Set as soon as the turn starts, not when it ends, so a request made during the animation is
  // compared with the page being turned to.
  currentPage = id;
}

// Takes the turn and the pages by value: the routine goes on after StartTurn has returned, and
// references to its arguments could dangle by then.
Routine BookInterfaceController::TurnPage(PageTurn turn, Pages pages) {
  const Ref<Group> oldPage = pages.at(PlaceInSet(turn.from)), newPage = pages.at(PlaceInSet(turn.to));
  bookBlocker->SetActive(true);
  // Not awaited, so the old page fades while the leaf's own timing runs.
  Run(FadePage(oldPage, 1, 0));

  const LeafMove& move = turn.move;
  if (move.secondsBefore > 0) co_await Seconds(move.secondsBefore);
  (move.leaf == LeafMove::Leaf::Main ? mainPageAnim : shopPageAnim)->SetTrigger(move.trigger);
  co_await Seconds(move.secondsAfter);

  // The old page stays active until the leaf has turned. Going through the whole set also switches
  // off a page that an earlier turn left on.
  for (const Ref<Group> page : pages) page->object->SetActive(page == newPage);
  // Not awaited either: the blocker is lifted while the new page is still fading in.
  Run(FadePage(newPage, 0, 1));
  bookBlocker->SetActive(false);
}

Routine BookInterfaceController::FadePage(Ref<Group> page, float from, float to) {
  // Capturing by reference works because the parameters live in this routine's frame, which lasts
  // until the wait is over.
  co_await Over(kPageFadeSeconds, [&](float t) { page->alpha = Lerp(from, to, t); });
}

void BookInterfaceController::SetPlaySection(bool scaled) {
  if (scaled) {
    Run("ScalePlaySection", ScalePlaySection());
    return;
  }
  // Stopped first, or a scaling still under way would overwrite the size set below on its next
  // step.
  StopRoutine("ScalePlaySection");
  bookInterfaces.front()->object->SetLocalScale(calculatedScaleForPages);
  if (isSquareScreen) ShiftPage(bookInterfaces.front(), static_cast<float>(iPadOffset));
}

Routine BookInterfaceController::ScalePlaySection() {
  Log::Info("ScalePlaySection: {}", calculatedScaleForPages);
  const Ref<Group> page = bookInterfaces.front();
  co_await Over(kPlaySectionSeconds, [&](float t) {
    page->object->SetLocalScale(Lerp(calculatedScaleForPages, scaledSizeForPlaySection, t));
    // On a square screen the page slides from its offset back to 0 while it grows;
    // SetPlaySection(false) puts the offset back.
    if (isSquareScreen) ShiftPage(page, Lerp(static_cast<float>(iPadOffset), 0, t));
  });
  ShiftPage(page, 0);
}

void BookInterfaceController::PlayButtonClicked() {
  Log::Info("PlayButtonClicked");
  Run("AnimateLevelEntry", AnimateLevelEntry());
}

Routine BookInterfaceController::AnimateLevelEntry() {
  // The animator is optional; the wait below lasts a second with or without it.
  if (const Ref<Animator> move = bookCamera->Get<Animator>()) move->SetEnabled(true);
  co_await Seconds(kCameraMoveSeconds);
  co_await Over(kMaskFadeSeconds, [&](float t) {
    for (const Ref<Mask> mask : masks) mask->alpha = 1 - t;
  });
  // Reached about 1.4 seconds after the click: one second of camera movement, then 0.4 for the
  // masks to fade from 1 to 0.
  bookCamera->object->SetActive(false);
  UIManager::ReplaceDialog(DialogIDs::MainMenu, DialogIDs::GamePlayMenu);
}

void BookInterfaceController::MoreGames() { UIManager::showDialog.Raise(DialogIDs::MoreGamesDialog); }

void BookInterfaceController::OnFrame() {
  const bool pressed = Input::WentDown(MouseButton::Left);
  if (!pressed && !Input::WentUp(MouseButton::Left)) return;
  // The object is looked up through the book's camera, but the distance moved is measured through
  // the main one.
  const RayHit hit = RaycastCollider2d(Input::Pointer());
  const Vec3 worldPosition = Camera::Main()->ScreenToWorld(Input::Pointer());
  if (pressed) {
    pressedTime = Clock::Real();
    pressedWorldPosition = worldPosition;
    pressedOnObject = static_cast<bool>(hit);
    return;
  }
  const Vec3 moved = worldPosition - pressedWorldPosition;
  // clickDelta is compared with the squared distance, which saves a root: a value of 0.25 allows a
  // movement of less than 0.5 units.
  const bool isTap = Clock::Real() - pressedTime < clickAllowedTime - kTimeSlack && glm::dot(moved, moved) < clickDelta;
  // The press only has to have landed on some object; the one under the pointer at release is the
  // one that counts.
  if (isTap && pressedOnObject) ObjectClicked(hit);
}

RayHit BookInterfaceController::RaycastCollider2d(Vec3 pos) const {
  return Physics::HitAt(bookCamera->ScreenToWorld(pos));
}

void BookInterfaceController::ObjectClicked(RayHit releasedObject) {
  if (releasedObject) ShortSetTabClicked(releasedObject.Object()->name);
}

void BookInterfaceController::ShortSetTabClicked(const std::string& name) {
  if (name == "MainPlayButton") return ShowPage(static_cast<int>(PageId::MAIN));
  if (name == "MainShopButton") return ShowPage(static_cast<int>(PageId::SHOP));
  if (name == "MainLevelsButton") return ShowPage(static_cast<int>(PageId::LEVELS));
  // The leaderboard and the achievements open through the service, so neither the page nor the
  // highlight changes.
  if (name == "MainLeaderboardButton") return GameServicesController::instance->ShowLeaderboard();
  if (name == "MainAchievementsButton") return GameServicesController::instance->ShowAchievements();
  Log::Info("block: clicked {}", name);
}

void BookInterfaceController::ObjectClicked(const std::string& releasedObject) {
  // Desktop tab positions differ from page ids, so each branch passes its tab on its own.
  // Achievements has a tab here, but its branch asks the service and turns no page.
  enum DesktopTab { kLevelsTab = 1, kLeaderboardTab, kAchievementsTab, kSettingsTab };
  if (releasedObject == "MainLevelsButtonSteam") {
    ShowPageSteam(PageId::LevelsSteam);
    SelectButtonSteam(kLevelsTab);
  } else if (releasedObject == "MainLeaderboardButtonSteam") {
    ShowPageSteam(PageId::LeaderboardSteam);
    SelectButtonSteam(kLeaderboardTab);
  } else if (releasedObject == "MainAchievementsButtonSteam") {
    GameServicesController::instance->ShowAchievements();
    SelectButtonSteam(kAchievementsTab);
  } else if (releasedObject == "MainSettingsButtonSteam") {
    ShowPageSteam(PageId::SettingsSteam);
    SelectButtonSteam(kSettingsTab);
  } else {
    // Other names are tried against the short set, so one entry point serves both sets of tabs.
    ShortSetTabClicked(releasedObject);
  }
}
