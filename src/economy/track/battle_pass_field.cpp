/*
 * Drives one level's field on the reward track. SetBattlePassField hands both rows their rewards
 * and the level, then RefreshButtonStates works out the badge, the fill and the two row states
 * from the level order, the stored claims and the readiness of a video. A press on a row's button
 * goes through Claim, which stores the claim, pays or opens the wheel, and refreshes again. The
 * two progress routines are requested through flags, started in OnFrame, and move the fill over
 * time towards the values that a refresh gives.
 */
#include "economy/track/battle_pass_field.h"

#include "economy/shop/wheel/spin_the_wheel_dialog.h"
#include "economy/track/field_set_reward.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/reward_display.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "scene/constants.h"
#include "services/ads/ads_manager.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(BattlePassField, Component);

namespace {

using RewardState = FieldSetReward::RewardState;

// A done level's bar rests here until the next level is done too. Both progress routines start or
// end on this value, so that they join what RefreshButtonStates draws without a jump.
constexpr float kFillToBadge = 0.5f;
// The times of two neighbouring fields interlock: the one being left fills up from 1 s to 1.15 s,
// and the next starts at 1.23 s and reaches its badge at 1.46 s. Change one alone and the two bars
// may overlap or pause between them.
constexpr double kLeaveAfterSeconds = 1;
constexpr double kLeaveSeconds = 0.15;
constexpr double kArriveAfterSeconds = 1.23;
constexpr double kArriveSeconds = 0.23;
/// How the free rewards make room for the video's button: small enough to stand between the claim button and the top
/// of the board's inlay, with a little room on either side.
constexpr float kOfferScale = 0.55f;
constexpr float kOfferLift = 35;

// Any state but Locked and Active counts as done, so a final level that was skipped opens its
// rewards just as a finished one does.
bool IsDone(int levelIndex) {
  const SingleLevel::LevelState state = LevelOrder::instance->GetLevelState(levelIndex);
  return state != SingleLevel::LevelState::Locked && state != SingleLevel::LevelState::Active;
}

// Without an ads manager no video counts as ready, so callers need no null check of their own.
bool IsVideoReady() {
  return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(AdPlacementSettings::Location::BattlePass);
}

}  // namespace

void BattlePassField::Describe(ClassInfo<BattlePassField>& info) {
  info.Field("levelText", &BattlePassField::levelText)
      .Field("lockedBadge", &BattlePassField::lockedBadge)
      .Field("completedBadge", &BattlePassField::completedBadge)
      .Field("levelFillImage", &BattlePassField::levelFillImage)
      .Field("fillGlowImage", &BattlePassField::fillGlowImage)
      .Field("lockedPosition", &BattlePassField::lockedPosition)
      .Field("topButton", &BattlePassField::topButton)
      .Field("bottomButton", &BattlePassField::bottomButton)
      .Field("vipButtonStates", &BattlePassField::vipButtonStates)
      .Field("freeButtonStates", &BattlePassField::freeButtonStates)
      .Field("goldenActiveObject", &BattlePassField::goldenActiveObject)
      .Field("goldenInactiveObject", &BattlePassField::goldenInactiveObject)
      .Field("silverActiveObject", &BattlePassField::silverActiveObject)
      .Field("silverInactiveObject", &BattlePassField::silverInactiveObject)
      .Field("fieldSetRewardVip", &BattlePassField::fieldSetRewardVip)
      .Field("fieldSetRewardFree", &BattlePassField::fieldSetRewardFree)
      .Field("isLevelDoneField", &BattlePassField::isLevelDoneField);
  info.Operation("TopRewardsButton", &BattlePassField::TopRewardsButton)
      .Operation("BottomRewardsButton", &BattlePassField::BottomRewardsButton)
      .Operation("FreeDoubleRewardButtonClicked", &BattlePassField::FreeDoubleRewardButtonClicked)
      .Operation("UnlockRewards", &BattlePassField::UnlockRewards);
}

void BattlePassField::OnStart() {
  topButton->onClick.Add(this, &BattlePassField::TopRewardsButton);
  bottomButton->onClick.Add(this, &BattlePassField::BottomRewardsButton);
}

void BattlePassField::OnFrame() {
  // Reading the flag also clears it, so a request starts its routine once, and two requests within
  // one frame still start only one.
  if (std::exchange(animateProgressFromThis, false)) Run(ProgressFromThis());
  if (std::exchange(animateProgressToThis, false)) Run(ProgressToThis());
}

void BattlePassField::SetBattlePassField(const BattlePassRewards::GroupOfRewards& rewards, int level) {
  // The rewards go in first, because IsEmpty below and IsSpin during the refresh depend on them.
  // In the same way levelId has to be set before RefreshButtonStates reads it.
  fieldSetRewardVip->SetBattlePassFieldReward(rewards, level, true);
  fieldSetRewardFree->SetBattlePassFieldReward(rewards, level, false);
  topButton->object->SetActive(!fieldSetRewardVip->IsEmpty());
  bottomButton->object->SetActive(!fieldSetRewardFree->IsEmpty());
  levelId = level;
  // Levels count from 0 but are shown from 1: level 11 reads "12".
  levelText->text = std::to_string(level + 1);
  RefreshButtonStates();
}

// With levels 0 to 4 done and 5 active, field 3 gets a full bar, field 4 stops at 0.5 and field 5
// is empty with both rows Locked.
void BattlePassField::RefreshButtonStates() {
  const bool done = IsDone(levelId);
  const bool isNextCompleted = IsDone(levelId + 1);
  if (isNextCompleted) Log::Debug("isNextCompleted {}", levelId);
  SetLevelCompletedState(done);
  levelFillImage->fillAmount = !done ? 0 : isNextCompleted ? 1 : kFillToBadge;
  SetVipState(done ? VipStateOfDoneLevel() : RowState::Locked);
  SetFreeState(done ? FreeStateOfDoneLevel() : RowState::Locked);

  // Claim, spin and double differ only in their buttons, so they share one look. A done level
  // whose successor is not done gets ToBeUnlockedNow, which RefreshRewards ignores for a row that
  // is Unlocked already.
  const auto lookOf = [&](RowState state) {
    if (state == RowState::Locked) return RewardState::Locked;
    if (state == RowState::Claimed) return RewardState::Claimed;
    return isNextCompleted ? RewardState::Unlocked : RewardState::ToBeUnlockedNow;
  };
  fieldSetRewardVip->RefreshRewards(lookOf(vipState));
  fieldSetRewardFree->RefreshRewards(lookOf(freeState));
}

auto BattlePassField::VipStateOfDoneLevel() const -> RowState {
  if (IsClaimed(TrackClaim::Vip, levelId)) return RowState::Claimed;
  return fieldSetRewardVip->IsSpin() ? RowState::VipSpin : RowState::Claim;
}

// The order of the checks matters. Either kind of free claim closes the row, and a spin is found
// before the video is considered, so a wheel is never offered for doubling. Readiness is asked
// anew at each refresh, so an unclaimed row can change between Claim and ClaimOrDouble.
auto BattlePassField::FreeStateOfDoneLevel() const -> RowState {
  if (IsClaimed(TrackClaim::Free, levelId) || IsClaimed(TrackClaim::DoubleFree, levelId)) return RowState::Claimed;
  if (fieldSetRewardFree->IsSpin()) return RowState::FreeSpin;
  return Constants::freeRewardBattlePassEnabled && IsVideoReady() ? RowState::ClaimOrDouble : RowState::Claim;
}

void BattlePassField::SetVipState(RowState state) {
  vipState = state;
  ShowOnly(vipButtonStates, static_cast<int>(state));
  // The bool serves as an index: Locked gives 0, the inactive object, and every other state gives
  // 1, so the pair has to stay in this order.
  ShowOnly({goldenInactiveObject, goldenActiveObject}, state != RowState::Locked);
}

void BattlePassField::SetFreeState(RowState state) {
  freeState = state;
  ShowOnly(freeButtonStates, static_cast<int>(state));
  ShowOnly({silverInactiveObject, silverActiveObject}, state != RowState::Locked);
  SetRewardsUpForFreeVideoOffer(state == RowState::ClaimOrDouble);
}

void BattlePassField::SetLevelCompletedState(bool completed) { ShowOnly({lockedBadge, completedBadge}, completed); }

// Sets scale and position in both cases, so that a refresh without the offer brings the rewards
// back to full size and to their old height.
void BattlePassField::SetRewardsUpForFreeVideoOffer(bool offered) {
  SceneObject& row = *fieldSetRewardFree->object;
  for (const Ref<SceneObject> reward : row.Children()) reward->SetLocalScale(offered ? kOfferScale : 1);
  Box::Of(row).SetAnchoredPosition({0, offered ? kOfferLift : 0});
}

// Changes looks only: vipState and freeState stay as they are, and a claimed row is left alone.
void BattlePassField::UnlockRewards() {
  Log::Info("UnlockRewards");
  goldenActiveObject->SetActive(true);
  silverActiveObject->SetActive(true);
  if (vipState != RowState::Claimed) fieldSetRewardVip->Unlock();
  if (freeState != RowState::Claimed) fieldSetRewardFree->Unlock();
}

void BattlePassField::TopRewardsButton() {
  if (vipState == RowState::Claimed) return Log::Info("Already collected");
  Claim(vipState, true);
}

void BattlePassField::BottomRewardsButton() {
  Log::Info("{} BottomRewardsButton: {} free state: {}", object->name, levelId, static_cast<int>(freeState));
  if (freeState == RowState::Claimed) return Log::Info("{} Already collected", object->name);
  Claim(freeState, false);
}

// Refuses only Locked rows; the two button handlers have to turn Claimed ones away first, or a
// reward would be paid again.
void BattlePassField::Claim(RowState state, bool premium) {
  if (state == RowState::Locked) return Log::Info("Locked level");
  // Stored before the reward is given, so a spin is used up once the wheel opens, whatever it
  // lands on.
  StoreClaim(premium ? TrackClaim::Vip : TrackClaim::Free, levelId);
  if (state == RowState::FreeSpin || state == RowState::VipSpin) {
    OpenWheel();
  } else {
    // A doubling video that was abandoned has left this set.
    EconomyManager::instance->doubleFreeReward = false;
    EconomyManager::instance->RewardBattlePassField(levelId, premium);
  }
  // Finds the claim just stored and turns the row to Claimed.
  RefreshButtonStates();
}

// The flags are set before the dialogs change places, so that they hold by the time the wheel's
// dialog is enabled. isLevelDoneField has to match the dialog that contains this field, as it
// picks the one to be replaced.
void BattlePassField::OpenWheel() const {
  const DialogIDs owner = isLevelDoneField ? DialogIDs::LevelDoneBattlePass : DialogIDs::BattlepassCurrentStateDialog;
  Constants::spinTheWheelFromBattlePass = true;
  Constants::purchaseBattlePassOpenedFrom = owner;
  SpinTheWheelDialog::autoStartWheelOnEnable = true;
  UIManager::ReplaceDialog(owner, DialogIDs::SpinTheWheelDialog);
}

void BattlePassField::FreeDoubleRewardButtonClicked() {
  // Asked again, because the button reflects the last refresh and the video may have gone since.
  // No claim is stored here.
  if (IsVideoReady()) EconomyManager::instance->ShowBattlePassVideoFreeReward(levelId, true);
}

Routine BattlePassField::ProgressFromThis() {
  levelFillImage->fillAmount = kFillToBadge;
  co_await Seconds(kLeaveAfterSeconds);
  co_await Over(kLeaveSeconds, [&](float t) { levelFillImage->fillAmount = Lerp(kFillToBadge, 1, t); });
}

Routine BattlePassField::ProgressToThis() {
  // The field was already set up as done when the dialog opened, so bar and badge are first put
  // back to how they were before the level was finished.
  levelFillImage->fillAmount = 0;
  SetLevelCompletedState(false);
  Get<Animator>()->SetTrigger("UnlockLevel");
  silverActiveObject->SetActive(true);
  co_await Seconds(kArriveAfterSeconds);
  SetLevelCompletedState(true);
  co_await Over(kArriveSeconds, [&](float t) { levelFillImage->fillAmount = kFillToBadge * t; });
  // The bar has just reached 0.5, which is also what the refresh sets for the latest done level.
  // Claims made during the animation are picked up here as well.
  RefreshButtonStates();
}
