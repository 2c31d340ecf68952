/*
 * Runs one showing of the level-done dialog, from the moment it is enabled to the moment it is
 * hidden. OnEnable scores the level, asks for ads, binds the buttons and shows the reward without
 * paying it; the figures start a little later through SetDialogLook. A watched video gives a hint
 * or doubles the coins. The buttons that finish go through FinishLevelDone, which picks what comes
 * next. OnDisable then pays the reward and puts the doubled amount back. The static levelDoneState
 * steers titles, buttons, animations and reward, so it has to keep its value until the dialog is
 * hidden.
 */
#include "ui/dialogs/screens/level_done_dialog.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/shop/special_offer_controller.h"
#include "economy/wallet/economy_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "scene/reactions/reaction_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/screens/level_done_steps.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/sound_manager.h"

namespace {

using Location = AdsManager::Location;

constexpr double kLookDelay = 0.3;
constexpr double kSecondsPerCoin = 0.05;
// Compared with the zero-based startedLevelIndex, so 4 is the level that the title calls Level 5.
constexpr int kFirstLevelWithVideo = 4;
constexpr const char* kFirstCloseEvent = "ftu1_016_win_dialog_cl";

struct ScreenLayout {
  float ornamentHeight, rewardsY;
};
constexpr ScreenLayout kBigLayout{755.68f, 97}, kSmallLayout{566.8099f, 65};

bool IsFirstTime() { return LevelDoneDialog::levelDoneState == LevelDoneDialog::LevelDoneState::FirstTime; }

bool IsOpen() { return UIManager::instance->IsOpen(DialogIDs::LevelDone); }

void PlayAfresh(Skeleton& figure, const std::string& animation) {
  figure.ClearTracks();
  figure.SetAnimation(0, animation, false);
}

void ShowInterstitial() {
  AdsManager& ads = *AdsManager::instance;
  if (ads.IsRewardedInterstitialReady(Location::LevelComplete))
    return ads.ShowRewardedInterstitial(Location::LevelComplete);
  ads.ShowInterstitial(Location::LevelComplete);
}

}  // namespace

REGISTER_CLASS(LevelDoneDialog, Component);

void LevelDoneDialog::Describe(ClassInfo<LevelDoneDialog>& info) {
  info.Field("levelDoneTextMeshPro", &LevelDoneDialog::levelDoneTextMeshPro)
      .Field("levelSkippedTextMeshPro", &LevelDoneDialog::levelSkippedTextMeshPro)
      .Field("rewardTextMeshPro", &LevelDoneDialog::rewardTextMeshPro)
      .Field("pointsText", &LevelDoneDialog::pointsText)
      .Field("rewardItem", &LevelDoneDialog::rewardItem)
      .Field("rewardItemSkipped", &LevelDoneDialog::rewardItemSkipped)
      .Field("catSpineAnim", &LevelDoneDialog::catSpineAnim)
      .Field("horns1Anim", &LevelDoneDialog::horns1Anim)
      .Field("horns2Anim", &LevelDoneDialog::horns2Anim)
      .Field("rewardAnimFirstTime", &LevelDoneDialog::rewardAnimFirstTime)
      .Field("rewardAnimSkipped", &LevelDoneDialog::rewardAnimSkipped)
      .Field("wonAnimation", &LevelDoneDialog::wonAnimation)
      .Field("hintReward", &LevelDoneDialog::hintReward)
      .Field("bigScreenItems", &LevelDoneDialog::bigScreenItems)
      .Field("smallScreenItems", &LevelDoneDialog::smallScreenItems)
      .Field("ornament", &LevelDoneDialog::ornament)
      .Field("rewardsTransform", &LevelDoneDialog::rewardsTransform)
      .Field("buttons", &LevelDoneDialog::buttons);
  info.Operation("SetPointsValue", &LevelDoneDialog::SetPointsValue)
      .Operation("WaitAndLoadAds", &LevelDoneDialog::WaitAndLoadAds);
}

void LevelDoneDialog::OnEnable() {
  if (LiveOpsController::instance) LiveOpsController::instance->ScoreFinishedLevel();
  // Kept for OnDisable, so that the mixer is handled by the setting at opening even if sound is
  // switched while the dialog is up.
  soundsOn = SoundManager::soundOn;
  hintReward->SetActive(false);
  wonAnimation->SetActive(false);
  WaitAndLoadAds();
  BindButtons();
  CallAfter("SetDialogLook", kLookDelay, &LevelDoneDialog::SetDialogLook);
  LevelDoneSteps::CloseHelpDialog();
  SetTitles();
  reward = CurrentReward()->FirstAmount();
  ShowReward(reward);
  SetButtons();
  if (GameServicesController::instance) GameServicesController::instance->AutoSave();
}

void LevelDoneDialog::OnDisable() {
  if (soundsOn && !showingTutorial) MixerController::instance->LevelDoneActive(false);
  showingTutorial = false;
  catSpineAnim->object->Parent()->SetActive(false);
  if (Prefs::Claim(kFirstCloseEvent)) EventLoggingController::instance->LogujFirebase(kFirstCloseEvent);
  ReactionController::instance->hint.Raise("win_dialog_cl", CompletionType::Normal);
  // The counter only changes the shown number, so stopping it early costs the player nothing:
  // PayReward takes the amount from the reward item.
  countUp.Stop();
  PayReward();
  // Also drops a SetDialogLook still waiting when the dialog is hidden within its 0.3 seconds.
  CancelAllCalls();
  // OnEnable binds again at each showing; handlers left here would make one press act twice.
  for (const Ref<Button> button : buttons) button->onClick.Remove(this);
}

void LevelDoneDialog::WaitAndLoadAds() {
  AdsManager& ads = *AdsManager::instance;
  ads.InitializeAds();
  ads.RequestVideo(Location::LevelEnd);
  ads.LoadInterstitial(Location::LevelComplete);
  ads.LevelDone();
}

void LevelDoneDialog::BindButtons() {
  // The buttons are still there while the dialog fades; a second press must neither move on nor show another ad.
  const auto bind = [this](ButtonRole role, bool finishes, void (LevelDoneDialog::*clicked)()) {
    // The locals are copied because the handler runs long after bind has returned. Registering
    // under this lets OnDisable remove it.
    buttons[role]->onClick.Add(this, [=, this] {
      if (!IsOpen()) return;
      if (finishes) FinishLevelDone();
      (this->*clicked)();
    });
  };
  bind(kContinue, true, &LevelDoneDialog::ContinueButtonClicked);
  bind(kMissOut, true, &LevelDoneDialog::MissOutButtonClicked);
  bind(kVideoForHint, false, &LevelDoneDialog::ExtraButtonClicked);
  bind(kVideoForCoins, false, &LevelDoneDialog::ExtraButtonClicked);
}

void LevelDoneDialog::SetTitles() {
  const int number = LevelOrder::instance->startedLevelIndex + 1;
  levelDoneTextMeshPro->text = fmt::format("Level {} Done!", number);
  levelSkippedTextMeshPro->text = fmt::format("Level {} Skipped!", number);
  LevelOrder::instance->levelText = levelDoneTextMeshPro;
  const bool skipped = levelDoneState == LevelDoneState::Skipped;
  levelDoneTextMeshPro->object->SetActive(!skipped);
  levelSkippedTextMeshPro->object->SetActive(skipped);
}

bool LevelDoneDialog::OffersVideo() const {
  const int index = LevelOrder::instance->startedLevelIndex;
  const bool ready = AdsManager::instance->IsRewardedVideoReady(Location::LevelEnd);
  // Levels 1 to 4 have indices 0 to 3 and never get an offer; Level 5, index 4, can get one if a
  // video is ready.
  if (index < kFirstLevelWithVideo || !ready) {
    Log::Info("no ads on level done: {}", index);
    Log::Info("no ads on level done ads: {}", ready);
    return false;
  }
  Log::Info(" ads on level done ready: {}", index);
  const Ref<SpecialOfferController> offers = SpecialOfferController::instance;
  // A watched video ends the offer for this showing, and a special offer due after the level takes
  // precedence over it.
  return !alreadyWatched && !(offers && offers->ShouldShowSpecialOfferDialogOnLevelDone());
}

// Either Continue stands alone, or the miss-out button stands beside one video button: coins for a
// first completion, a hint for a skipped or repeated level.
void LevelDoneDialog::SetButtons() {
  const bool offered = OffersVideo();
  SetScreen(offered);
  buttons[kContinue]->object->SetActive(!offered);
  buttons[kMissOut]->object->SetActive(offered);
  buttons[kVideoForHint]->object->SetActive(offered && !IsFirstTime());
  buttons[kVideoForCoins]->object->SetActive(offered && IsFirstTime());
}

void LevelDoneDialog::SetScreen(bool big) {
  for (const Ref<SceneObject> item : bigScreenItems) item->SetActive(big);
  for (const Ref<SceneObject> item : smallScreenItems) item->SetActive(!big);
  const ScreenLayout& layout = big ? kBigLayout : kSmallLayout;
  ornament->SetSize({ornament->Size().x, layout.ornamentHeight});
  rewardsTransform->SetLocalPosition({0, layout.rewardsY, 0});
}

void LevelDoneDialog::SetDialogLook() {
  Log::Info("SetDialogLook: {}", EnumName(*levelDoneState));
  PlayAfresh(*rewardAnimFirstTime, "That's_a_lot_Purchase_Successful");
  PlayAfresh(*rewardAnimSkipped, "Pile_Purchase_Successful");
  rewardAnimFirstTime->object->SetActive(IsFirstTime());
  // NthTime shares this figure with Skipped, although it gets the cat and the horns below, which
  // only Skipped goes without.
  rewardAnimSkipped->object->SetActive(!IsFirstTime());
  const bool won = levelDoneState != LevelDoneState::Skipped;
  catSpineAnim->object->Parent()->SetActive(won);
  wonAnimation->SetActive(won);
  if (won) CatApplause();
}

void LevelDoneDialog::CatApplause() {
  PlayAfresh(*catSpineAnim, isFirstAnimation ? "Cat_End_Level_1" : "Cat_End_Level_2");
  for (const Ref<Skeleton> horns : {horns1Anim, horns2Anim}) PlayAfresh(*horns, "Action_1_Trumpets");
}

void LevelDoneDialog::FinishLevelDone() {
  // An ended live event comes before everything else and stops the chain, even when its
  // leaderboard can't be opened.
  if (!IsOpen() || LevelDoneSteps::TryEndedEventLeaderboard()) return;
  if (LevelDoneSteps::IsTutorialEnding()) {
    // Set before the dialog is replaced, because OnDisable reads it and then skips
    // LevelDoneActive(false).
    showingTutorial = true;
    SoundManager::instance->PlaySound(SoundItem::Tutorial_Win);
    return LevelDoneSteps::CompleteTutorial();
  }
  if (showTutorialFinished) return LevelDoneSteps::CompleteTutorial();
  if (!LevelDoneSteps::TryVideoOffer()) LevelOrder::instance->LevelCompletedDialogClosed();
}

void LevelDoneDialog::ContinueButtonClicked() {
  if (!alreadyWatched) ShowInterstitial();
}

void LevelDoneDialog::MissOutButtonClicked() { ShowInterstitial(); }

void LevelDoneDialog::ExtraButtonClicked() { AdsManager::instance->PlayVideoForItem(nullptr, Location::LevelEnd); }

void LevelDoneDialog::LevelDoneVideoWatched() {
  // The doubling lives in the shared asset, and only the hiding of this dialog takes it back.
  if (!IsLive() || std::exchange(alreadyWatched, true)) return;
  // OffersVideo now says no, so the video buttons go and Continue comes back.
  SetButtons();
  if (!IsFirstTime()) {
    SoundManager::instance->PlaySound(SoundItem::Purchase_Mice);
    EconomyManager::instance->inventory->AddHints(1);
    return hintReward->SetActive(true);
  }
  SoundManager::instance->PlaySound(SoundItem::Purchase_Coins);
  if (rewardItem->rewards.empty()) return;
  reward = rewardItem->FirstAmount();
  // Doubles without overflowing: 30 becomes 30 + 30 = 60, while an amount 10 short of the int
  // maximum grows by just 10 and stops at the maximum. PayReward later hands out this raised
  // amount.
  rewardItem->rewards.front().amount = reward + std::min(reward, std::numeric_limits<int>::max() - reward);
  rewardDoubled = true;
  countUp = Run(CountUp(reward, rewardItem->FirstAmount()));
}

Routine LevelDoneDialog::CountUp(int from, int to) {
  while (from < to) {
    co_await RealSeconds(kSecondsPerCoin);
    ShowReward(++from);
  }
}

void LevelDoneDialog::PayReward() {
  // Paid while the amount is still doubled; restoring it first would lose the bonus.
  EconomyManager::instance->RewardItem(CurrentReward());
  // The flag matters: after a skipped level, reward holds the other item's amount and must not be
  // written into rewardItem.
  if (rewardDoubled && !rewardItem->rewards.empty()) rewardItem->rewards.front().amount = reward;
  rewardDoubled = alreadyWatched = false;
  reward = 0;
}

Ref<RewardableItem> LevelDoneDialog::CurrentReward() const { return IsFirstTime() ? rewardItem : rewardItemSkipped; }

void LevelDoneDialog::ShowReward(int amount) { rewardTextMeshPro->text = fmt::format("+{}", amount); }

void LevelDoneDialog::SetPointsValue() { pointsText->text = std::to_string(currentPoints); }

bool LevelDoneDialog::CheckIfLiveOpsJustEnded() const { return Constants::showLiveOpsFinishedDialog; }
