/*
 * Mixes a colour from toggled buttons and checks it against a row of seven solutions. A click on a
 * colour button changes the running sum and its preview; a click on the confirm button compares
 * that sum with the solution at currentPosition. A match fills a window and moves on, a miss
 * empties the windows and starts over. Either way the pointer is sent to its new place, and clicks
 * are ignored while it turns.
 */
#include "minigames/chapters01_10/chapter02/color_box.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "ui/sound/sound_item.h"

namespace {
// The same number as ColorId::None2, so it cannot clash with a primary, the lowest of which is 2.
constexpr int kConfirmButton = 1;
constexpr int kMostSelected = 2;
constexpr int kWindows = 7;
constexpr float kPointerStep = 60.0f / kWindows;
constexpr float kPointerSeconds = 0.3f;
}  // namespace

REGISTER_CLASS(ColorGameButton2_3, Component);
REGISTER_CLASS(ColorMiniGameController2_3, MiniGameInputController);

void ColorGameButton2_3::Describe(ClassInfo<ColorGameButton2_3>& info) {
  info.Field("buttonId", &ColorGameButton2_3::buttonId)
      .Field("normalPart", &ColorGameButton2_3::normalPart)
      .Field("pressedPart", &ColorGameButton2_3::pressedPart)
      .Field("pressed", &ColorGameButton2_3::pressed);
}

void ColorGameButton2_3::Show(bool down) {
  pressedPart->SetActive(down);
  normalPart->SetActive(!down);
  pressed = down;
}

void ColorMiniGameController2_3::Describe(ClassInfo<ColorMiniGameController2_3>& info) {
  using Self = ColorMiniGameController2_3;
  info.Field("solutionColors", &Self::solutionColors)
      .Field("currentCombinationColors", &Self::currentCombinationColors)
      .Field("colorButtons", &Self::colorButtons)
      .Field("selectedColor", &Self::selectedColor)
      .Field("numberOfSelected", &Self::numberOfSelected)
      .Field("currentPosition", &Self::currentPosition)
      .Field("colorHolders", &Self::colorHolders)
      .Field("pivotObject", &Self::pivotObject);
}

void ColorMiniGameController2_3::Validate() {
  if (solutionColors.size() != kWindows || colorHolders.size() != kWindows) {
    throw ContentError("it takes seven solutionColors and seven colorHolders");
  }
}

void ColorMiniGameController2_3::OnStart() { ReportStarted("color_box_2_3"); }

void ColorMiniGameController2_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const auto button = releasedObject.Get<ColorGameButton2_3>();
  if (animationOn || !button || !isClick) return;
  if (button->buttonId != kConfirmButton) return Toggle(button);
  button->Pressed();
  // Has to be set before MoveToNext, whose routine releases this button at its end.
  currentTempBlock = button;
  MoveToNext();
}

// The sum names the mixture: red 2 and blue 3 give 5, purple, and releasing blue takes 3 off and
// leaves red. With two buttons down, a third starts a new mix by itself, so three primaries are
// never summed.
void ColorMiniGameController2_3::Toggle(Ref<ColorGameButton2_3> button) {
  if (button->pressed) {
    Puzzle::PlaySound(SoundItem::Click_Enter_3);
    --numberOfSelected;
    selectedColor -= button->buttonId;
    button->Released();
  } else if (numberOfSelected == kMostSelected) {
    Puzzle::PlaySound(SoundItem::Click_Enter);
    numberOfSelected = 1;
    selectedColor = button->buttonId;
    // This lifts the new button too if it is in the list, so its Pressed has to follow.
    for (const auto other : colorButtons) other->Released();
    button->Pressed();
  } else {
    Puzzle::PlaySound(SoundItem::Click_Enter_2);
    ++numberOfSelected;
    selectedColor += button->buttonId;
    button->Pressed();
  }
  SetCurrentColor(selectedColor);
}

void ColorMiniGameController2_3::SetCurrentColor(int color) const {
  // Red, 2, is index 0. With no button down the sum is 0 and the index -2, which matches no
  // preview.
  Puzzle::ShowOnly(currentCombinationColors, color - kFirstColor);
}

void ColorMiniGameController2_3::MoveToNext() {
  if (static_cast<int>(solutionColors.at(currentPosition)) == selectedColor) {
    Puzzle::Simulate("moveCorrect");
    Log::Info("Pogodio poziciju {}", currentPosition);
    // The window is chosen by the old position; the pointer and the end test below use the raised
    // one.
    SetColor(currentPosition++, selectedColor);
  } else {
    Puzzle::PlaySound(SoundItem::Negative_Gameplay);
    ResetColors();
  }
  Run(MovePivotToRotation(currentPosition * kPointerStep));
  if (currentPosition < kWindows) return;
  Log::Info("MINI GAME FINISHED");
  MinigameController::instance->Finish(Get<MinigameObject>());
  ReportCompleted();
}

void ColorMiniGameController2_3::SetColor(int position, int color) {
  Puzzle::ShowOnly(colorHolders.at(position)->Children(), color - kFirstColor);
}

void ColorMiniGameController2_3::ResetColors() {
  currentPosition = 0;
  for (int window = 0; window < kWindows; ++window) SetColor(window, static_cast<int>(ColorId::None));
}

Routine ColorMiniGameController2_3::MovePivotToRotation(float angle) {
  animationOn = true;
  // Closing the zone would end this routine and leave the box deaf.
  co_await BusyWith("pointer", Moves::TurnTo(pivotObject, angle, Timing::Under(kPointerSeconds)));
  animationOn = false;
  currentTempBlock->Released();
}

// Closes the game without ReportCompleted, which only a full row of matches reaches.
void ColorMiniGameController2_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  MinigameController::instance->Finish(Get<MinigameObject>());
}
