/*
 * Ties a button of the level list to its level, its look and the dialog above it. SetupButton has
 * to run before Select, Deselect or a click, since these use the holder, state and index that it
 * stores.
 */
#include "ui/dialogs/levels/choose_level_button.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "ui/dialogs/bus/button_action.h"
#include "ui/dialogs/levels/choose_level_dialog.h"

REGISTER_CLASS(LevelButtonHolder, Component);

void LevelButtonHolder::Describe(ClassInfo<LevelButtonHolder>& info) {
  info.Field("levelButtonNameText", &LevelButtonHolder::levelButtonNameText)
      .Field("selectAnim", &LevelButtonHolder::selectAnim);
}

void LevelButtonHolder::SetText(const std::string& text) { levelButtonNameText->text = text; }

void LevelButtonHolder::ShowSelection(bool selected) {
  // The Animator is looked up on first use if none was set; a look without one simply shows no
  // selection.
  if (!selectAnim) selectAnim = Get<Animator>();
  if (selectAnim) selectAnim->SetBool("Selected", selected);
}

REGISTER_CLASS(ChooseLevelButton, Component);

void ChooseLevelButton::Describe(ClassInfo<ChooseLevelButton>& info) {
  info.Operation("ClickedOnLevel", &ChooseLevelButton::ClickedOnLevel);
}

void ChooseLevelButton::OnStart() { Get<Button>()->onClick.Add(this, &ChooseLevelButton::ClickedOnLevel); }

// The state is kept as it was at this call, so a later change to the level shows only after
// another setup.
void ChooseLevelButton::SetupButton(int index, SingleLevel::LevelState state, Ref<LevelButtonHolder> holder) {
  using enum ButtonAction::ButtonType;
  level = index;
  levelState = state;
  buttonHolder = holder;
  Get<ButtonAction>()->buttonType = state == SingleLevel::LevelState::Locked ? Negative : Click_Enter;
}

// The button must sit below a ChooseLevelDialog, as the result of the search is used untested.
// Locked levels are passed on too, and LevelClicked turns them away.
void ChooseLevelButton::ClickedOnLevel() { object->GetAbove<ChooseLevelDialog>()->LevelClicked(levelState, level); }
