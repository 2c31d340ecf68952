/*
 * Decides when the game can be acted on, and launches it into the menu or a level. TakesInput is
 * the shared gate: WaitUntilReady polls it, and PanIntoView waits on it after each drag. The
 * `level` and `menu` lines both launch through LaunchIntoMenu, which stores preferences before the
 * game starts and sets the level states once the level order is there. If a game is running
 * already, both lines just wait for the wanted screen.
 */
#include "playtest/level_play.h"

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls/button.h"
#include "level/level_order.h"
#include "level/zones/zoom_zone_controller.h"
#include "platform/cards/service_card.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "playtest/script.h"
#include "scene/camera/background.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "ui/dialogs/bus/dialog_instance.h"
#include "ui/dialogs/screens/loading_panel.h"
#include "ui/dialogs/screens/main_menu_screen.h"
#include "ui/dialogs/ui_manager.h"

namespace {

/// In shares of the screen: clear of the buttons and the cat on the left, and of the bar on the right.
constexpr Rect kClearView{0.14f, 0.02f, 0.7f, 0.96f};
// Ten drags of at most 0.3 move the view by three screens at most along an axis.
constexpr float kLongestPan = 0.3f;
constexpr int kMostPans = 10;
constexpr int kGripsToTry = 8;
constexpr double kRestSeconds = 0.1;
/// The bar and the buttons are still fading in when a level first takes input.
constexpr double kFadeInSeconds = 0.4;

std::optional<Vec2> GripOnBackdrop() {
  // Tries seven points on the middle column, from 7/8 to 1/8 of the height. The drag has to start
  // on the backdrop, to take hold of the view and not of some object.
  for (int i = 1; i < kGripsToTry; ++i) {
    const Vec2 point = Screen::Size() * Vec2(0.5f, 1 - static_cast<float>(i) / kGripsToTry);
    const auto hit = InputManager::instance->RaycastInteractable({point, 0});
    if (hit && hit->Get<Background>()) return point;
  }
  return std::nullopt;
}

/// Past the first run, and with nothing left to ask. What the script has stored itself holds.
void BecomeReturningPlayer(const Driver& driver) {
  std::filesystem::create_directories(driver.options.dataFolder);
  // Closed again on return, before Start lets the game open the same store.
  PreferenceStore store(driver.options.dataFolder);
  const std::pair<const char*, PreferenceStore::Entry> defaults[] = {{"userAgePrefsKey", 30},
                                                                     {"consent.answer", "general"},
                                                                     {"introShown", "sss"},
                                                                     {"firstPlay", 1},
                                                                     {"storyDialogsDisabled", "sss"}};
  for (const auto& [key, value] : defaults) {
    if (!store.Find(key)) store.Set(key, value);
  }
}

/// Stores the levels before it as completed. The order has been read by now, and has not started yet.
void MakeActive(const std::string& levelName) {
  using enum SingleLevel::LevelState;
  const LevelsReordable& levels = LevelOrder::instance->defaultLevels;
  const auto wanted = std::ranges::find(levels, levelName, &SingleLevel::levelName);
  if (wanted == levels.end()) throw PlayError("there is no level " + levelName);
  for (auto level = levels.begin(); level != wanted; ++level) (*level)->SetLevelState(Completed);
  (*wanted)->SetLevelState(Active);
  // With three opening levels, asking for the fourth (index 3) sets the flag and asking for the
  // third does not.
  if (wanted - levels.begin() >= std::ssize(LevelOrder::instance->openingLevels)) {
    Prefs::SetFlag("TutorialCompleted", true);
  }
}

void LaunchIntoMenu(Driver& driver, const std::string& levelName) {
  BecomeReturningPlayer(driver);
  driver.Start();
  // An answer that is already set is kept; only Ask becomes Decline.
  if (SignInAnswer& signIn = Platform::Get().settings.signIn; signIn == SignInAnswer::Ask) {
    signIn = SignInAnswer::Decline;
  }
  driver.WaitUntil([] { return !!LevelOrder::instance; }, "the main scene");
  MakeActive(levelName);
  driver.WaitUntil([] { return UIManager::instance->IsMainMenuOnlyActive() && !LevelManager::isCurrentlyLoadingLevel; },
                   "the main menu");
}

/// The page's shield stays for a moment after the load.
bool IsLoadingPageUp() { return LoadingPanel::loadingShown || LoadingPanel::instance->IsCallPending("LateUnblock"); }

bool IsInLevel(const std::string& levelName) {
  const Ref<SingleLevel> level = LevelManager::instance ? LevelManager::instance->singleLevel : nullptr;
  // While there is no level yet, the test stops here and does not touch UIManager.
  return level && level->levelName == levelName && !LevelManager::isCurrentlyLoadingLevel &&
         UIManager::instance->IsGameplayOnlyActive() && TakesInput() && !Scene::Find("LoadingPage");
}

/// An item's slot shows at once, but is of no use until the item has landed in it.
bool IsItemInFlight() {
  // An active slot counts as in flight while it neither has a parent nor has appeared. Empty slots
  // are skipped.
  return std::ranges::any_of(AssetBar::instance->listOfAssets, [](Ref<InventoryObjectCollection> slot) {
    return slot && slot->object->IsActive() && !slot->hasParent() && !slot->hasAppeared();
  });
}

}  // namespace

bool TakesInput() {
  if (ServiceCard::AnySettling()) return false;
  const Ref<InputManager> input = InputManager::instance;
  // Without an input manager there is nothing further here to wait for.
  if (!input) return true;
  if (input->isBlockerActive()) return false;
  if (std::ranges::any_of(UIManager::instance->object->GetAllBelow<DialogInstance>(), &DialogInstance::IsMoving)) {
    return false;
  }
  // The rest is no reason to keep a dialog waiting.
  if (!UIManager::instance->IsGameplayOnlyActive()) return true;
  return !UIManager::instance->IsGameplayBlocked() && !input->IsMiniGameAnimationInProgress() &&
         !ZoomZoneController::instance->isMoving() && !CameraMoveController::instance->isCameraMoving() &&
         !IsItemInFlight();
}

void PanIntoView(Driver& driver, const std::function<Vec2()>& locate) {
  if (!UIManager::instance || !UIManager::instance->IsGameplayOnlyActive() || !CameraMoveController::moveEnabled)
    return;
  for (int pans = 0; pans < kMostPans; ++pans) {
    // Asked anew on each pass, as the last drag may have moved the target on the screen.
    const Vec2 before = locate();
    const Vec2 share = before / Screen::Size();
    const std::optional<Vec2> grip = kClearView.Contains(share) ? std::nullopt : GripOnBackdrop();
    // No grip means either that the target is in clear view or that no backdrop was hit; both end
    // the panning.
    if (!grip) return;
    driver.Press(*grip);
    // Drags by what would bring the target to the middle, up to the limit: a target at 0.95 across
    // asks for -0.45 and gets -0.3.
    driver.Move(*grip + glm::clamp(0.5f - share, -kLongestPan, kLongestPan) * Screen::Size(), Driver::kDragSeconds);
    driver.Wait(kRestSeconds);
    driver.Release();
    driver.WaitUntilReady();
    // The target moved by less than a pixel, so the view has reached its end and more drags would
    // gain nothing.
    if (Distance2D(locate(), before) < 1) return;
  }
}

void Driver::WaitUntilReady() { WaitUntil(TakesInput, "the game to take input"); }

PLAY_LINE(level) {
  if (!driver.IsRunning()) {
    LaunchIntoMenu(driver, words[0]);
    // Raises the button's event directly, with no pointer involved.
    MainMenuScreen::instance->playButton->onClick.Raise();
  }
  driver.WaitUntil([&] { return IsInLevel(words[0]); }, "level " + words[0] + " to take input");
  driver.Wait(kFadeInSeconds);
}

PLAY_LINE(menu) {
  // The level name is needed just for a launch; with a game running it is not read.
  if (!driver.IsRunning()) LaunchIntoMenu(driver, words[0]);
  driver.WaitUntil(
      [] { return UIManager::instance && UIManager::instance->IsMainMenuOnlyActive() && !IsLoadingPageUp(); },
      "the book to take input");
}
