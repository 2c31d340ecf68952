/*
 * Lays out the strip of fields whenever a track dialog opens, scrolls it to the active level and
 * places the marker. OnEnable makes the fields, and only then can SetUpFields give them their
 * rewards, size the strip, scroll it and hide what is far away. Later changes arrive through the
 * inventory event, which refreshes the fields, and through scrolling, which decides again which of
 * them are shown. Indices beyond either end are clamped in FieldAt, so callers may pass the active
 * level minus one even at the first level.
 */
#include "economy/track/battle_pass_track.h"

#include "economy/track/battle_pass_field.h"
#include "economy/track/duplicate_object.h"
#include "economy/wallet/economy_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "level/level_order.h"
#include "scene/constants.h"
#include "services/ads/ads_manager.h"

REGISTER_CLASS(BattlePassTrack, Component);
REGISTER_CLASS(BattlepassCurrentStateDialog, BattlePassTrack);
REGISTER_CLASS(ShownWithRewardTrack, Component);

namespace {

/// World units either side of the dialog's middle.
constexpr float kShownReach = 20;

/// The wider the screen, the less the strip needs beyond it.
float ExtraWidthFor(float aspect) {
  // A 16:9 screen (1.778) gets about 500 and a 2:1 screen about 213. Beyond roughly 2.165 the
  // result turns negative and would shorten the strip, which SetSizeDelta limits. Below 1.45 the
  // line is not used and the extra is a flat 650.
  constexpr float kSquareAspect = 1.45f, kSquareExtra = 650;
  constexpr float kSlope = -1290.1387f, kIntercept = 2793.5798f;
  const bool square = aspect < kSquareAspect;
  const float extra = square ? kSquareExtra : aspect * kSlope + kIntercept;
  Log::Info("sizeX {}: {}", square ? 1 : 2, extra);
  return extra;
}

}  // namespace

void BattlePassTrack::Describe(ClassInfo<BattlePassTrack>& info) {
  info.Field("fieldsHolder", &BattlePassTrack::fieldsHolder)
      .Field("rewards", &BattlePassTrack::rewards)
      .Field("scrollRect", &BattlePassTrack::scrollRect)
      .Field("newLevelCompletedAnimator", &BattlePassTrack::newLevelCompletedAnimator);
  info.Operation("RefreshDialog", &BattlePassTrack::RefreshDialog)
      .Operation("OnSliderValueChanged", &BattlePassTrack::OnSliderValueChanged);
}

// Subscribed once and not at each opening, so the event can also reach a dialog that is hidden.
void BattlePassTrack::OnStart() { EconomyManager::refreshInventory.Add(this, &BattlePassTrack::RefreshDialog); }

void BattlePassTrack::SetSizeDelta() {
  Box& strip = Box::Of(*fieldsHolder);
  Log::Info("sizeDelta: {}", strip.ExtraSize().x);
  const float width = strip.Size().x + ExtraWidthFor(Screen::Size().x / Screen::Size().y);
  // Never narrower than the fields with their margins, whatever the screen's shape takes away.
  strip.SetSize({std::max(width, fieldsHolder->Get<DuplicateObject>()->NeededWidth()), strip.Size().y});
}

std::vector<Ref<BattlePassField>> BattlePassTrack::Fields() const {
  std::vector<Ref<BattlePassField>> fields;
  for (int i = 0; i + 1 < fieldsHolder->ChildCount(); ++i) fields.push_back(FieldAt(i));
  return fields;
}

// With 156 children the last field is 154, as the final child is no field. At least one field has
// to exist.
Ref<BattlePassField> BattlePassTrack::FieldAt(int index) const {
  return fieldsHolder->Child(Clamp(index, 0, fieldsHolder->ChildCount() - 2))->Get<BattlePassField>();
}

void BattlePassTrack::RefreshButtonStates() {
  // A hidden dialog sets every field up again when it opens.
  if (!IsLive()) return;
  for (const Ref<BattlePassField> field : Fields()) field->RefreshButtonStates();
}

void BattlePassTrack::OnEnable() { fieldsHolder->Get<DuplicateObject>()->Fill(); }

// Every opening sets all the fields up again anyway.
void BattlePassTrack::OnDisable() { fieldsHolder->Get<DuplicateObject>()->Empty(); }

void BattlePassTrack::SetUpFields() {
  for (int level = 0; const Ref<BattlePassField> field : Fields()) {
    field->SetBattlePassField(rewards->Group(level), level);
    ++level;
  }
  // The layout has to be current before sizes and positions are read below.
  Widgets::LayOut();
  // Once per dialog: the extra is added to the present width, and the strip keeps its length
  // between openings, so a repeat would lengthen it each time.
  if (!std::exchange(sized, true)) SetSizeDelta();
  const Ref<SceneObject> active = FieldAt(LevelOrder::instance->activeLevelIndex)->object;
  fieldsHolder->SetLocalPosition(WithX(fieldsHolder->LocalPosition(), GetSnapToPositionToBringChildIntoView(active).x));
  // Near either end that is further than the strip can go.
  scrollRect->SetHorizontalPosition(Clamp01(scrollRect->Position().x));
  // Ends any scrolling still under way, which would carry the strip off the level just brought
  // into view.
  scrollRect->StopMovement();
  // Comes last, because it measures where the fields stand after the scroll.
  SetUpFieldsState();
}

Vec2 BattlePassTrack::GetSnapToPositionToBringChildIntoView(Ref<SceneObject> child) const {
  // With the parent at x -1000 and the field at 4305, the strip goes to -3305. The field then
  // stands at 1000 within the parent, which puts it at 0, the middle.
  return -Vec2(fieldsHolder->Parent()->LocalPosition() + child->LocalPosition());
}

void BattlePassTrack::SetUpFieldsState() {
  const float middle = object->Position().x;
  // Goes through hidden fields too, so that those scrolled back within reach appear again.
  for (const Ref<BattlePassField> field : Fields()) {
    field->object->SetActive(std::abs(field->object->Position().x - middle) <= kShownReach);
  }
}

Vec3 BattlePassTrack::MarkerPlace(int index) const {
  const SceneObject& marker = *newLevelCompletedAnimator->object;
  // Goes by way of world space, since field and marker have different parents. Only x is taken;
  // the marker keeps its own height and depth.
  return WithX(marker.LocalPosition(), marker.Parent()->ToLocal(FieldAt(index)->lockedPosition->Position()).x);
}

void BattlePassTrack::PlaceMarker(int index) const {
  newLevelCompletedAnimator->object->SetLocalPosition(MarkerPlace(index));
}

void BattlePassTrack::RequestVideo() {
  if (AdsManager::instance) AdsManager::instance->RequestVideo(AdPlacementSettings::Location::BattlePass);
}

void BattlepassCurrentStateDialog::OnEnable() {
  BattlePassTrack::OnEnable();
  SetUpFields();
  RequestVideo();
  const int active = LevelOrder::instance->activeLevelIndex;
  // The marker stands at the last finished level. That is normally the one before the active
  // level, but once all are finished the active index stays on the last level itself.
  PlaceMarker(IsAllLEvelFinished(active) ? active : active - 1);
}

bool BattlepassCurrentStateDialog::IsAllLEvelFinished(int lastLevel) {
  if (LevelOrder::allLevelsFinished) return true;
  const SingleLevel::LevelState state = LevelOrder::instance->GetLevelState(lastLevel);
  // Without the flag, the level has to be the last of the final levels and be finished or skipped.
  // With 155 levels only index 154 can pass.
  return std::ssize(LevelOrder::instance->finalLevels) == lastLevel + 1 &&
         (state == SingleLevel::LevelState::FinalFinished || state == SingleLevel::LevelState::FinalSkipped);
}

void ShownWithRewardTrack::OnFrame() {
  // The remote switch may arrive while the menu is open.
  object->Child(0)->SetActive(Constants::newBattlePassUser && Constants::battlePassEnabled);
}
