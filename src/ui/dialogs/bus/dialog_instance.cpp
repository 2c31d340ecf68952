/*
 * Shows and hides the panel of one dialog when its id is raised on UIManager::showDialog or
 * UIManager::closeDialog. Both handlers skip other ids, and dialogShown lets an opening and a
 * closing take effect only in turn, so a block laid on gameplay or the book is lifted once for
 * each time it was laid. Sound, animation and blur follow from the same two handlers. The Back key
 * closes through the bus as well, so that path meets the same checks.
 */
#include "ui/dialogs/bus/dialog_instance.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/remote/firebase_custom_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/button.h"
#include "platform/platform.h"
#include "scene/constants.h"
#include "scene/inventory/asset_bar.h"
#include "ui/dialogs/bus/blur_renderer.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr double kFocusDelay = 0.5;

struct DialogSounds {
  SoundItem open, close;
};

// An id without a case of its own gets the general pair, so a new dialog needs a case here only if
// it is to sound different.
DialogSounds SoundsOf(DialogIDs id) {
  switch (id) {
    case DialogIDs::HelpDialog:
      return {SoundItem::Enter_Gameplay_Help, SoundItem::Exit_Gameplay_Help};
    case DialogIDs::SettingsDialog:
      return {SoundItem::Enter_Gameplay_Settings, SoundItem::Exit_Gameplay_Settings};
    case DialogIDs::SpinTheWheelDialog:
      return {SoundItem::Wheel_Click_Enter_Exit, SoundItem::Wheel_Click_Enter_Exit};
    default:
      return {SoundItem::DialogOpen, SoundItem::DialogClose};
  }
}

// LevelDone has two openings and falls back to "ShowDialogNoLB" when there is no
// LiveOpsController. Its Animator is never sent the plain "ShowDialog".
const char* OpeningTriggerOf(DialogIDs id) {
  if (id != DialogIDs::LevelDone) return "ShowDialog";
  const bool withBoard =
      LiveOpsController::instance && LiveOpsController::instance->CanShowLevelDoneLeaderboardDialog();
  return withBoard ? "ShowDialogWithLB" : "ShowDialogNoLB";
}

}  // namespace

REGISTER_CLASS(DialogInstance, Component);

void DialogInstance::Describe(ClassInfo<DialogInstance>& info) {
  info.Field("dialogInstanceId", &DialogInstance::dialogInstanceId)
      .Field("controlEscapeButton", &DialogInstance::controlEscapeButton)
      .Field("controlEscapeOnlyIfAlone", &DialogInstance::controlEscapeOnlyIfAlone)
      .Field("openDialogsOnClose", &DialogInstance::openDialogsOnClose)
      .Field("playAnimation", &DialogInstance::playAnimation)
      .Field("UseBlur", &DialogInstance::UseBlur)
      .Field("turnOffBlurOnDisable", &DialogInstance::turnOffBlurOnDisable)
      .Field("blockGameplay", &DialogInstance::blockGameplay)
      .Field("blockBook", &DialogInstance::blockBook)
      .Field("playOpenSound", &DialogInstance::playOpenSound)
      .Field("playCloseSound", &DialogInstance::playCloseSound)
      .Field("preferredSelectedButton", &DialogInstance::preferredSelectedButton)
      .Field("dialogDisabled", &DialogInstance::dialogDisabled);
  info.Operation("SetDisableBlur", &DialogInstance::SetDisableBlur)
      .Operation("SelectButton", &DialogInstance::SelectButton);
}

// AnimateOpening, AnimateClosing and IsMoving reach through these children to the Animator or the
// content without testing them, so the checks here must keep in step with what those methods use.
void DialogInstance::Validate() {
  const Ref<SceneObject> first = object->ChildCount() > 0 ? object->Child(0) : nullptr;
  if (playAnimation && !(first && first->Get<Animator>())) throw ContentError("its first child needs an Animator");
  if (!playAnimation && !(first && first->ChildCount() > 0))
    throw ContentError("its first child needs a child to show");
}

void DialogInstance::OnStart() {
  if (!UIManager::instance) return Log::Info("UIManager null");
  UIManager::showDialog.Add(this, &DialogInstance::ShowDialog);
  UIManager::closeDialog.Add(this, &DialogInstance::CloseDialog);
}

void DialogInstance::ShowDialog(DialogIDs id) {
  // A second request while the dialog is shown ends here, before anything is blocked twice.
  // dialogDisabled holds back openings only: CloseDialog does not look at it, so a dialog disabled
  // while open can still be closed.
  if (id != dialogInstanceId || dialogDisabled || dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->ShowAssetBar();
  if (FirebaseCustomController::crashlyticsLogEnabled)
    Platform::Get().analytics.Breadcrumb("dialogOpen_" + EnumName(id));
  dialogShown = true;
  CallAfter("SelectButton", kFocusDelay, &DialogInstance::SelectButton);
  PlayOpenSound();
  if (blockGameplay) {
    Log::Info("BlockGamePlay : {}", EnumName(id));
    UIManager::instance->BlockGameplay(id);
  }
  if (blockBook) UIManager::instance->BlockBook(id);
  AnimateOpening();
  SetBlur();
}

void DialogInstance::CloseDialog(DialogIDs id) {
  if (id != dialogInstanceId || !dialogShown) return;
  if (id == DialogIDs::GamePlayMenu && AssetBar::instance) AssetBar::instance->HideAssetBar();
  Log::Info("CloseDialog: {}", EnumName(id));
  // Dropping didStartEscape here means that a Back press begun in this showing cannot count in the
  // next one, which needs a press of its own.
  dialogShown = didStartEscape = false;
  PlayCloseSound();
  if (blockGameplay) {
    Log::Info("UnblockGameplay : {}", EnumName(id));
    UIManager::instance->UnblockGameplay(id);
  }
  if (blockBook) UIManager::instance->UnblockBook(id);
  AnimateClosing();
  if (turnOffBlurOnDisable && BlurRenderer::instance) BlurRenderer::instance->HideBlur();
}

void DialogInstance::PlayOpenSound() const {
  if (playOpenSound && SoundManager::instance) SoundManager::instance->PlaySound(SoundsOf(dialogInstanceId).open);
}

void DialogInstance::PlayCloseSound() const {
  // A close that is to make no sound returns before the exchange below, and so leaves
  // playHelpDialogCloseSound as it was for a later close.
  if (!playCloseSound || !SoundManager::instance) return;
  // A hint or a skip has a sound of its own, and silences the one close that follows it.
  if (dialogInstanceId == DialogIDs::HelpDialog && !std::exchange(*Constants::playHelpDialogCloseSound, true)) return;
  SoundManager::instance->PlaySound(SoundsOf(dialogInstanceId).close);
}

void DialogInstance::AnimateOpening() {
  if (playAnimation) return object->Child(0)->Get<Animator>()->SetTrigger(OpeningTriggerOf(dialogInstanceId));
  Log::Info("ShowDialog no anim {}", EnumName(dialogInstanceId));
  object->Child(0)->Child(0)->SetActive(true);
}

void DialogInstance::AnimateClosing() {
  Log::Info("CloseDialog {} {}", playAnimation ? "anim" : "no anim", EnumName(dialogInstanceId));
  if (playAnimation) return object->Child(0)->Get<Animator>()->SetTrigger("CloseDialog");
  object->Child(0)->Child(0)->SetActive(false);
}

bool DialogInstance::IsMoving() const {
  if (!playAnimation) return false;
  const Animator& animator = *object->Child(0)->Get<Animator>();
  // The prefix also takes in "ShowDialogWithLB" and "ShowDialogNoLB". A matching state counts only
  // while it plays, so a dialog that has come to rest in one is not reported as moving.
  return (animator.State().starts_with("ShowDialog") || animator.State() == "CloseDialog") && animator.IsPlaying();
}

// Opening a dialog with UseBlur off takes away a blur that an earlier dialog left on. Closing
// touches the blur only when turnOffBlurOnDisable is set.
void DialogInstance::SetBlur() const {
  if (!BlurRenderer::instance) return;
  Log::Info("{} {}", UseBlur ? "ShowBlur" : "HideBlur", object->name);
  UseBlur ? BlurRenderer::instance->ShowBlur() : BlurRenderer::instance->HideBlur();
}

void DialogInstance::OnFrame() {
  if (!dialogShown) return;
  // The release below counts only after a press seen while this dialog was shown, so letting go of
  // a key that was already down at the opening does not close it.
  if (Input::WentDown(Key::Back)) didStartEscape = true;
  if (!Input::WentUp(Key::Back) || !ClosesOnEscape()) return;
  // Raising the id instead of calling CloseDialog lets the other subscribers hear of the close
  // too. The dialogs in openDialogsOnClose are raised on this path alone; a close that comes from
  // elsewhere does not open them.
  UIManager::closeDialog.Raise(dialogInstanceId);
  for (const DialogIDs next : openDialogsOnClose) UIManager::showDialog.Raise(next);
}

bool DialogInstance::ClosesOnEscape() const {
  if (!didStartEscape || !controlEscapeButton || Constants::nativeFullscreenShown) return false;
  return !controlEscapeOnlyIfAlone || UIManager::instance->IsThisDialogOnlyActive(dialogInstanceId);
}

void DialogInstance::SelectButton() {
  if (!Constants::selectButtonsEnabled) return;
  Focus::Select(preferredSelectedButton ? preferredSelectedButton->object : nullptr);
}
