#include "ui/dialogs/levels/choose_level_dialog.h"

#include "engine/assets/describe.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widgets.h"
#include "level/content/asset_management_controller.h"
#include "level/level_order.h"
#include "services/gameservices/saves/android_cloud_save_load.h"
#include "ui/dialogs/levels/choose_level_button.h"
#include "ui/dialogs/levels/scroll_controll_levels.h"

namespace {

using LevelState = SingleLevel::LevelState;

/// The places in `buttonStates`.
enum ButtonLook { kLocked, kCompleted, kSkipped, kCurrent, kLookCount };

constexpr int kButtonsPerLine = 3;
constexpr int kLinesInView = 3;
/// Two on each page of the book, so that none lies across the spine.
constexpr int kColumnsInView = 4;
/// From the middle of one row of buttons to the next, as they show.
constexpr float kRowPitch = 248;
constexpr int kLastWorldWithPicture = 19;

ButtonLook LookOf(LevelState state) {
  switch (state) {
    case LevelState::Locked:
      return kLocked;
    case LevelState::Completed:
      return kCompleted;
    case LevelState::Skipped:
      return kSkipped;
    case LevelState::Active:
    case LevelState::FinalFinished:
    case LevelState::FinalSkipped:
      return kCurrent;
  }
  throw std::out_of_range("no such level state");
}

}  // namespace

REGISTER_CLASS(ChooseLevelDialog, Component);

void ChooseLevelDialog::Describe(ClassInfo<ChooseLevelDialog>& info) {
  info.Field("buttonsHolder", &ChooseLevelDialog::buttonsHolder)
      .Field("levelButtonTemplate", &ChooseLevelDialog::levelButtonTemplate)
      .Field("buttonStates", &ChooseLevelDialog::buttonStates)
      .Field("worldsImageHolder", &ChooseLevelDialog::worldsImageHolder)
      .Field("scrollBar", &ChooseLevelDialog::scrollBar);
  info.Operation("PlayButtonClicked", &ChooseLevelDialog::PlayButtonClicked)
      .Operation("RefreshButtons", &ChooseLevelDialog::RefreshButtons)
      .Operation("SelectButton", &ChooseLevelDialog::SelectButton);
}

void ChooseLevelDialog::Validate() {
  if (buttonStates.size() != kLookCount)
    throw ContentError("buttonStates needs locked, completed, skipped and current");
}

void ChooseLevelDialog::OnStart() {
  SpawnLevelButtons();
  if (AndroidCloudSaveLoad::instance) {
    AndroidCloudSaveLoad::instance->androidCloudLoaded.Add(this, &ChooseLevelDialog::RefreshButtons);
  }
}

void ChooseLevelDialog::OnEnable() {
  canStartLevel = true;
  if (levelsGenerated && levelsDidChange) return RefreshButtons();
  if (scrollIsDue) ScrollToSelected();
}

void ChooseLevelDialog::SpawnLevelButtons() {
  const LevelsReordable& levels = LevelOrder::instance->finalLevels;
  // The active level is chosen afresh. With every level done none is, and the choice stays as it was.
  for (int i = 0; i < std::ssize(levels); ++i) SpawnButton(i, *levels[i]);
  currentlySelected = std::clamp(currentlySelected, 0, std::max(static_cast<int>(levelButtons.size()) - 1, 0));
  if (!levelButtons.empty()) levelButtons.at(currentlySelected)->Select();
  levelsGenerated = true;
  LayOutColumns();
  Widgets::LayOut();
  ScrollToSelected();
}

void ChooseLevelDialog::SpawnButton(int index, const SingleLevel& level) {
  const ButtonLook lookNumber = LookOf(level.levelState);
  if (level.levelState == LevelState::Active) currentlySelected = index;
  const Ref<SceneObject> button = levelButtonTemplate->Copy(buttonsHolder);
  button->name = fmt::format("Level {} button", index + 1);
  button->Get<Button>()->interactable = lookNumber != kLocked;

  const Ref<SceneObject> look = buttonStates[lookNumber].Instantiate(button);
  if (lookNumber != kLocked) AddWorldPicture(*look, level);
  const Ref<LevelButtonHolder> holder = look->Get<LevelButtonHolder>();
  holder->SetText(std::to_string(index + 1));
  levelButtons.emplace_back(button->Get<ChooseLevelButton>())->SetupButton(index, level.levelState, holder);
  button->SetActive(true);
}

void ChooseLevelDialog::AddWorldPicture(SceneObject& look, const SingleLevel& level) {
  const int world = static_cast<int>(level.levelWorld);
  if (world > kLastWorldWithPicture) return;
  const Ref<SceneObject> picture = worldsImageHolder->Child(world)->Copy(look.Child(0));
  picture->SetSiblingIndex(1);
  // The pictures are kept grey, and stay so for a level that was skipped.
  if (level.levelState == LevelState::Skipped) return;
  for (const Ref<Image> image : picture->GetAllBelow<Image>(Hidden::Include)) image->material = nullptr;
}

void ChooseLevelDialog::ScrollToSelected() {
  scrollIsDue = true;
  if (object->IsActive()) Run(SetScrollToPosition(currentlySelected));
}

// The arrows step the bar by a fixed share of the content's own width, and a chosen level is scrolled to by counting
// whole lines. Both land on whole columns only where the content is one step wide for each column that it can travel.
// So the columns stand closer in the content's own units, and the content is scaled up again to show the buttons at
// their own size, four columns to the view.
void ChooseLevelDialog::LayOutColumns() {
  const int lines = static_cast<int>(levelButtons.size()) / kButtonsPerLine;
  const int travel = std::max(lines - kLinesInView, 0), places = travel + kColumnsInView;
  const float pitch = travel > 0 ? ScrollControllLevels::kColumnPitch * static_cast<float>(travel) / places
                                 : ScrollControllLevels::kColumnPitch;
  const float shrink = pitch / ScrollControllLevels::kColumnPitch;
  Box& content = Box::Of(*buttonsHolder);
  content.SetSize({pitch * static_cast<float>(places), content.Size().y});
  buttonsHolder->SetLocalScale(1 / shrink);
  for (int i = 0; i < std::ssize(levelButtons); ++i) {
    const Ref<SceneObject> button = levelButtons[i]->object;
    const int column = i / kButtonsPerLine, row = i % kButtonsPerLine;
    button->SetLocalScale(shrink);
    button->SetLocalPosition({pitch * (static_cast<float>(column) + 0.5f),
                              kRowPitch * shrink * static_cast<float>(kButtonsPerLine / 2 - row),
                              button->LocalPosition().z});
  }
}

float ChooseLevelDialog::ScrollValueFor(int index, int buttonCount) {
  const int lines = buttonCount / kButtonsPerLine, line = index / kButtonsPerLine;
  if (line < kLinesInView) return 0;
  if (line + kLinesInView >= lines) return 1;
  return static_cast<float>(line) / static_cast<float>(lines - kLinesInView);
}

Routine ChooseLevelDialog::SetScrollToPosition(int index) {
  co_await NextFrame();
  scrollBar->SetValue(ScrollValueFor(index, static_cast<int>(levelButtons.size())));
  scrollIsDue = false;
  Log::Info("scrollBar.value: {}", scrollBar->Value());
}

void ChooseLevelDialog::ClearAll() {
  for (const Ref<ChooseLevelButton> button : levelButtons) button->object->DestroyNow();
  levelButtons.clear();
}

void ChooseLevelDialog::RefreshButtons() {
  levelsDidChange = false;
  ClearAll();
  SpawnLevelButtons();
}

void ChooseLevelDialog::UserResetLevels() {
  if (levelsGenerated) RefreshButtons();
}

void ChooseLevelDialog::LevelClicked(LevelState levelState, int index) {
  if (levelState == LevelState::Locked) return;
  Log::Info("{}", currentlySelected);
  levelButtons.at(currentlySelected)->Deselect();
  currentlySelected = index;
  levelButtons.at(index)->Select();
}

void ChooseLevelDialog::PlayButtonClicked() {
  AssetManagementController& downloads = *AssetManagementController::instance;
  if (currentlySelected == LevelOrder::instance->activeLevelIndex && downloads.DidHitTheWall()) {
    return downloads.LevelsLoaded(false);
  }
  if (std::exchange(canStartLevel, false)) LevelOrder::instance->SpawnLevelByIndex(currentlySelected, false);
}
