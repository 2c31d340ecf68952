/*
 * Runs the track as the closing screen of a level. OnEnable makes and sets up the fields, puts the
 * marker where the animation will begin, and schedules SetLevelProgress, which either leaves the
 * marker at the latest level or plays the unlocking. The marker, the two neighbouring fields and
 * the glow then run side by side on matching delays. levelDoneState is static and shared: it says
 * whether the unlocking is still to be played, and it is used up when that starts.
 */
#include "economy/track/battlepass_level_done_dialog.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/sound_cue.h"
#include "economy/track/battle_pass_field.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "level/level_order.h"
#include "services/ads/ads_manager.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/screens/level_done_steps.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/mixer_controller.h"

REGISTER_CLASS(BattlepassLevelDoneDialog, BattlePassTrack);

namespace {

// Shared by loading and showing, so that the advert prepared at opening is the one asked for
// later.
constexpr auto kInterstitial = AdPlacementSettings::Location::LevelComplete;
/// The one level after which the marker moves in silence.
constexpr const char* kQuietLevel = "Level_C_3";
constexpr double kProgressAfterSeconds = 0.1;
// Marker and glow both wait this long, as does the bar of the field being left. The marker then
// travels until 1.55 s, and the glow stays until 3.5 s.
constexpr double kMoveAfterSeconds = 1;
constexpr double kMoveSeconds = 0.55;
constexpr double kGlowSeconds = 2.5;

std::string LevelName() {
  const Ref<SingleLevel> level = LevelManager::instance->singleLevel;
  return level ? level->levelName : "";
}

}  // namespace

void BattlepassLevelDoneDialog::Describe(ClassInfo<BattlepassLevelDoneDialog>& info) {
  info.Field("blockPanel", &BattlepassLevelDoneDialog::blockPanel)
      .Field("particlesObject", &BattlepassLevelDoneDialog::particlesObject);
  info.Operation("ContinueButtonClicked", &BattlepassLevelDoneDialog::ContinueButtonClicked)
      .Operation("ShowInterstitial", &BattlepassLevelDoneDialog::ShowInterstitial)
      .Operation("FixHelpDialog", &BattlepassLevelDoneDialog::FixHelpDialog);
}

void BattlepassLevelDoneDialog::OnEnable() {
  BattlePassTrack::OnEnable();
  Log::Info("BattlepassLevelDoneDialog: {} {}", EnumName(*levelDoneState), LevelName());
  // Remembered for the whole opening, so that a change of the sound setting meanwhile cannot duck
  // the music without restoring it.
  soundsOn = SoundManager::soundOn;
  PrepareAds();
  FixHelpDialog();
  if (GameServicesController::instance) GameServicesController::instance->AutoSave();
  SetUpFields();
  // So that the marker does not show elsewhere while the dialog fades in.
  PlaceMarker(LevelsDone() - (HasNewUnlock() ? 2 : 1));
  CallAfter("SetLevelProgress", kProgressAfterSeconds, &BattlepassLevelDoneDialog::SetLevelProgress);
  if (LiveOpsController::instance) LiveOpsController::instance->ScoreFinishedLevel();
  PlayCue(SoundItem::Tutorial_Win);
  DuckMusic(true);
}

void BattlepassLevelDoneDialog::OnDisable() {
  // If the dialog closes within the first 0.1 s, the call must not run on a strip without fields.
  // levelDoneState is then still FirstTime.
  CancelCall("SetLevelProgress");
  // Repeats the end of Glow for a dialog closed before that routine has finished. It has to come
  // before the base call, which takes the fields out of the strip.
  ShowGlow(false);
  blockPanel->SetActive(false);
  DuckMusic(false);
  BattlePassTrack::OnDisable();
}

void BattlepassLevelDoneDialog::PrepareAds() {
  if (!AdsManager::instance) return;
  AdsManager::instance->InitializeAds();
  RequestVideo();
  AdsManager::instance->LoadInterstitial(kInterstitial);
  AdsManager::instance->LevelDone();
}

void BattlepassLevelDoneDialog::DuckMusic(bool ducked) const {
  if (soundsOn && !showingTutorial && MixerController::instance) MixerController::instance->LevelDoneActive(ducked);
}

void BattlepassLevelDoneDialog::FixHelpDialog() { LevelDoneSteps::CloseHelpDialog(); }

void BattlepassLevelDoneDialog::ShowInterstitial() {
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial(kInterstitial);
}

// The active index equals the number of levels done, as long as there is a next level to move on
// to. After the last it stays put, so one is added: index 154 of 155 levels gives 155.
int BattlepassLevelDoneDialog::LevelsDone() {
  const LevelOrder& order = *LevelOrder::instance;
  const bool pastLast = LevelOrder::allLevelsFinished && std::ssize(order.finalLevels) == order.activeLevelIndex + 1;
  return order.activeLevelIndex + (pastLast ? 1 : 0);
}

bool BattlepassLevelDoneDialog::HasNewUnlock() {
  // With one level done there is no earlier field for the marker to leave, so the first level gets
  // no animation.
  return levelDoneState == LevelDoneDialog::LevelDoneState::FirstTime && LevelsDone() != 1;
}

void BattlepassLevelDoneDialog::SetLevelProgress() {
  const int done = LevelsDone();
  Log::Info("BattlepassLevelDoneDialog: {}", done);
  if (!HasNewUnlock()) {
    Log::Info("BattlepassLevelDoneDialog, NthTimeUnlocked {}", done);
    return PlaceMarker(done - 1);
  }
  Log::Info("BattlepassLevelDoneDialog, FirtsTimeUnlocked {}", done);
  // Marks the unlocking as played, so that opening the dialog again only places the marker. It has
  // to follow the HasNewUnlock check, which reads the same state.
  levelDoneState = LevelDoneDialog::LevelDoneState::NthTime;
  AnimateUnlock(done - 1);
}

void BattlepassLevelDoneDialog::AnimateUnlock(int fieldIndex) {
  // With 5 levels done, fieldIndex is 4: the marker sets out from field 3, whose bar fills up,
  // while field 4 plays its arrival.
  PlaceMarker(fieldIndex - 1);
  newLevelCompletedAnimator->SetTrigger("AnimateUnlock");
  Run(MoveMarker(fieldIndex));
  FieldAt(fieldIndex - 1)->AnimateProgressFromThis();
  FieldAt(fieldIndex)->AnimateProgressToThis();
  Run(Glow());
  if (LevelName() != kQuietLevel) PlayCue(SoundItem::Battle_Pass);
}

Routine BattlepassLevelDoneDialog::MoveMarker(int fieldIndex) {
  co_await Seconds(kMoveAfterSeconds);
  const Ref<SceneObject> marker = newLevelCompletedAnimator->object;
  // Read after the wait, so the move starts from where the marker is by then. Both ends are in the
  // parent's space, so scrolling during the move does not throw it off.
  const Vec3 from = marker->LocalPosition(), to = MarkerPlace(fieldIndex);
  co_await Over(kMoveSeconds, [&](float t) { marker->SetLocalPosition(Lerp(from, to, t)); });
}

Routine BattlepassLevelDoneDialog::Glow() {
  blockPanel->SetActive(true);
  co_await Seconds(kMoveAfterSeconds);
  ShowGlow(true);
  co_await Seconds(kGlowSeconds);
  ShowGlow(false);
  blockPanel->SetActive(false);
}

void BattlepassLevelDoneDialog::ShowGlow(bool shown) {
  particlesObject->SetActive(shown);
  for (const Ref<BattlePassField> field : Fields()) field->fillGlowImage->object->SetActive(shown);
}

void BattlepassLevelDoneDialog::ContinueButtonClicked() {
  // The leaderboard is tried only while this dialog is open, so a press that comes late starts
  // nothing.
  if (!UIManager::instance->IsOpen(DialogIDs::LevelDoneBattlePass) || LevelDoneSteps::TryEndedEventLeaderboard())
    return;
  if (LevelDoneSteps::IsTutorialEnding()) {
    // Set before the tutorial is completed, because from here on DuckMusic does nothing, not even
    // when the dialog closes.
    showingTutorial = true;
    PlayCue(SoundItem::Tutorial_Win);
    LevelDoneSteps::CompleteTutorial();
  } else if (!LevelDoneSteps::TryVideoOffer()) {
    // Reached only when neither the tutorial nor a video offer has taken over.
    LevelOrder::instance->LevelCompletedDialogClosed();
  }
}
