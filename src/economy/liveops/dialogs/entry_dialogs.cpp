/*
 * Runs the three dialogs on the way into the live event, each of which holds the hints back while
 * it is enabled. The first writes the level to reach into its text, starting from a template kept
 * in Prefs. Closing the second brings up the third, and if that goes away without an acceptance,
 * the opt-out flag is stored. Accepting in either goes through FirebaseCustomController before the
 * dialog closes.
 */
#include "economy/liveops/dialogs/entry_dialogs.h"

#include "economy/back_key.h"
#include "economy/liveops/dialogs/hint_hold.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/liveops/live_ops_keys.h"
#include "economy/remote/firebase_custom_controller.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(LiveOpsPreStartDialog, Component);
REGISTER_CLASS(LiveOpsEnteranceDialog, Component);
REGISTER_CLASS(LiveOpsEnteranceBackupDialog, Component);

namespace {

/// Keeps the text with its placeholder, which the label itself loses.
constexpr const char* kUnfilledTextKey = "LiveOpsPreStartSpeechBubbleTextOriginal";
// Looked for as plain text, so a translation has to contain these very digits for the level to
// appear.
constexpr const char* kPlaceholder = "20";

}  // namespace

void LiveOpsPreStartDialog::Describe(ClassInfo<LiveOpsPreStartDialog>& info) {
  info.Field("contentText", &LiveOpsPreStartDialog::contentText);
  info.Operation("SetupDialog", &LiveOpsPreStartDialog::SetupDialog)
      .Operation("TextLocalized", &LiveOpsPreStartDialog::TextLocalized)
      .Operation("CloseButton", &LiveOpsPreStartDialog::CloseButton)
      .Operation("LiveOpsFinishedEvent", &LiveOpsPreStartDialog::LiveOpsFinishedEvent);
}

void LiveOpsPreStartDialog::OnEnable() {
  HoldHints();
  SetupDialog();
}

void LiveOpsPreStartDialog::OnDisable() { ReleaseHints(); }

void LiveOpsPreStartDialog::SetupDialogTextUnderRewardPanel() {
  // Has to come before the label is written: after the first replacement the label holds a number
  // in place of the placeholder, and a later fill would find nothing to replace.
  Prefs::Claim(kUnfilledTextKey, contentText->text);
  const int needed = LiveOpsController::instance->NumberToStart();
  if (Prefs::Has(LiveOpsKeys::kNumberToStart)) {
    Log::Info("<color=yellow>levelsPassed : {} conditionToStart : {}", LevelOrder::instance->CountCompletedLevels(),
              needed);
  }
  // The event starts after `needed` levels, so the text names the one that follows: with 24
  // needed, "Reach level 20" becomes "Reach level 25". Widened first, so that adding one to the
  // largest int does not overflow.
  const std::string level = std::to_string(int64_t{needed} + 1);
  Log::Info("CONDITION TO START - LIVE OPS PRE START SETUP TEXT : {}", level);
  contentText->text = ReplaceAll(Prefs::GetString(kUnfilledTextKey), kPlaceholder, level);
}

// The stored template belongs to the text shown before. If it stayed, SetupDialog would bring the
// earlier language back; with the key gone, the new text is taken as the template.
void LiveOpsPreStartDialog::TextLocalized() {
  Prefs::Delete(kUnfilledTextKey);
  SetupDialog();
}

void LiveOpsPreStartDialog::CloseButton() {
  Log::Info("<color=cyan>LO LIVE OPS PRE START DIALOG BACK BUTTON</color>");
  UIManager::closeDialog.Raise(DialogIDs::LiveOpsPreStartDialog);
}

void LiveOpsEnteranceDialog::Describe(ClassInfo<LiveOpsEnteranceDialog>& info) {
  info.Operation("OptInLiveOpsEvent", &LiveOpsEnteranceDialog::OptInLiveOpsEvent)
      .Operation("CloseButton", &LiveOpsEnteranceDialog::CloseButton);
}

void LiveOpsEnteranceDialog::OnEnable() { HoldHints(); }

void LiveOpsEnteranceDialog::OnDisable() { ReleaseHints(); }

void LiveOpsEnteranceDialog::OptInLiveOpsEvent() {
  FirebaseCustomController::instance->OptedInLiveOpsEvent();
  UIManager::closeDialog.Raise(DialogIDs::LiveOpsEnteranceDialog);
}

// Closing here is not yet a refusal. The opt-out is stored by the backup dialog, which takes this
// one's place.
void LiveOpsEnteranceDialog::CloseButton() {
  UIManager::ReplaceDialog(DialogIDs::LiveOpsEnteranceDialog, DialogIDs::LiveOpsEnteranceBackupDialog);
}

void LiveOpsEnteranceBackupDialog::Describe(ClassInfo<LiveOpsEnteranceBackupDialog>& info) {
  info.Operation("OptInLiveOpsEvent", &LiveOpsEnteranceBackupDialog::OptInLiveOpsEvent)
      .Operation("CloseButton", &LiveOpsEnteranceBackupDialog::CloseButton);
}

void LiveOpsEnteranceBackupDialog::OnEnable() {
  HoldHints();
  // Of the three dialogs here this is the one that binds the back key itself, so OnDisable has to
  // unbind it again.
  BindBackKey(this, &LiveOpsEnteranceBackupDialog::CloseButton);
}

void LiveOpsEnteranceBackupDialog::OnDisable() {
  ReleaseHints();
  // Written on disabling and not in CloseButton, so that it covers each way the dialog can go: the
  // button, the back key or a close from elsewhere.
  if (!optIn) Prefs::SetFlag(LiveOpsKeys::kOptOut, true, "asd");
  UnbindBackKey(this);
}

void LiveOpsEnteranceBackupDialog::OptInLiveOpsEvent() {
  FirebaseCustomController::instance->OptedInLiveOpsEvent();
  // Set before closing, because the close can disable the dialog and OnDisable then reads this to
  // tell acceptance from refusal.
  optIn = true;
  CloseButton();
}

void LiveOpsEnteranceBackupDialog::CloseButton() {
  UIManager::closeDialog.Raise(DialogIDs::LiveOpsEnteranceBackupDialog);
}
