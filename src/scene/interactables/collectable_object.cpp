/*
 * Takes a thing out of the scene and into the inventory bar, either at once with `ShowInAssetbar`
 * or by a flight with `MoveToAssetbar`. Both begin with `HandOver`, which detaches the thing,
 * switches it to its bar look and makes its slot visible. The flight is a routine of three legs,
 * to the middle of the view, a pulse, and into the slot, that share `startPosition` and
 * `targetPosition`. A click only reports the collecting; `AutoCollect` reports it and starts the
 * flight itself.
 */
#include "scene/interactables/collectable_object.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "level/addressables_holder.h"
#include "level/level_manager.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_controller.h"

namespace {

constexpr float kSmallestTapSide = 1;
/// Lifts a collected thing above the rest of the "UI" sorting layer.
constexpr int kOrderLift = 110;

// The flight.
constexpr float kOvergrowth = 1.1f;
constexpr float kGrowPace = 0.8f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.175f;
constexpr float kLandingScale = 0.75f;
/// The last leg is slower by one flight a second for this many units covered in the first.
constexpr float kUnitsPerLostPace = 40;
constexpr float kSlowestPace = 0.5f;

constexpr float kSlotHeight = 1.9f;
constexpr float kTopSlotY = 2.8f;

}  // namespace

REGISTER_CLASS(CollectableObject, ClickableObject);

void CollectableObject::Describe(ClassInfo<CollectableObject>& info) {
  info.Field("toAssetBarScale", &CollectableObject::toAssetBarScale)
      .Field("moveSpeed", &CollectableObject::moveSpeed)
      .Field("defaultSize", &CollectableObject::defaultSize)
      .Field("overrideCollectSound", &CollectableObject::overrideCollectSound)
      .Field("overrideSound", &CollectableObject::overrideSound);
  info.Operation("AutoCollect", &CollectableObject::AutoCollect)
      .Operation("MoveToAssetbar", &CollectableObject::MoveToAssetbar)
      .Operation("ShowInAssetbar", &CollectableObject::ShowInAssetbar)
      .Operation("fixTargetPosition", &CollectableObject::fixTargetPosition)
      .Operation("ResetColliderTo", &CollectableObject::ResetColliderTo)
      .Operation("SetGraphics", &CollectableObject::SetGraphics)
      .Operation("SetAssetbarSprite", &CollectableObject::SetAssetbarSprite);
}

// Not at the start: `AutoCollect` wakes a hidden one and sends it off in the same call.
void CollectableObject::OnCreate() {
  // Child order matters: `HandOver` hides the first and shows the second. References that are
  // already set are kept.
  if (!graphics && object->ChildCount() > 0) graphics = object->Child(0);
  if (!ToAssetbarSprite && object->ChildCount() > 1) ToAssetbarSprite = object->Child(1);
}

void CollectableObject::OnStart() {
  const auto area = Get<BoxCollider>();
  if (!area) return;
  // Each side is judged alone: a collider of 0.4 by 3 gets `defaultSize` for its width and keeps
  // its height.
  for (const int axis : {0, 1}) {
    if (area->size[axis] < kSmallestTapSide) area->size[axis] = defaultSize;
  }
}

void CollectableObject::InteractableClicked(Vec3 mousePos) {
  ClickableObject::InteractableClicked(mousePos);
  InteractableObjectEvents::instance->interactableCollected.Raise(this);
}

void CollectableObject::AutoCollect() {
  object->SetActive(true);
  // Set before the event is raised, so that its listeners can already see it.
  SingleLevelController::autoCollect = true;
  InteractableObjectEvents::instance->interactableCollected.Raise(this);
  MoveToAssetbar();
}

void CollectableObject::MoveToAssetbar() {
  // Read before `HandOver` changes the parent, which a local scale is relative to.
  originalScale = object->LocalScale();
  HandOver();
  startPosition = object->Position();
  targetPosition = AssetBar::instance->GetPos(object);
  Run("ScaleUpAndMoveToAssetbar", ScaleUpAndMoveToAssetbar());
}

void CollectableObject::ShowInAssetbar() {
  HandOver();
  AssetBar::instance->AddAsset(object);
}

void CollectableObject::HandOver() {
  // Checked before anything is changed, so a failure leaves the thing as it was. `MakeRoomInBar`
  // relies on the slot found here.
  if (!AssetBar::instance->GetAssetInAssetbar(object)) {
    throw std::logic_error(fmt::format("the inventory bar has no slot for {}", GetInteractableName()));
  }
  VibrationController::PopVibration();
  PlayPickUpSound();
  // Out of its zoom zone, which may close while it is in the air.
  object->SetParent(LevelManager::instance->holders.at(0)->object);
  if (const auto area = Get<BoxCollider>()) area->SetEnabled(false);
  // Hidden sprites are included because the bar look is switched on only further down. Adding
  // keeps their order among themselves: 2 and 5 become 112 and 115.
  for (const auto sprite : object->GetAllBelow<Sprite>(Hidden::Include)) {
    sprite->order += kOrderLift;
    sprite->SetSortingLayer("UI");
  }
  if (graphics) graphics->SetActive(false);
  if (ToAssetbarSprite) ToAssetbarSprite->SetActive(true);
  MakeRoomInBar();
  // The manager passes over inactive objects, so the rest of a running press no longer reaches
  // this one.
  isActive = false;
}

void CollectableObject::PlayPickUpSound() const {
  const Ref<SoundManager> sounds = SoundManager::instance;
  if (!sounds) return;
  // The first match wins: the override, then the sound for `Kljuc`, then the common one.
  if (overrideCollectSound) return sounds->PlaySound(overrideSound);
  if (GetInteractableName() == "Kljuc") return sounds->PlaySound(SoundItem::Key_AB_Pickup);
  sounds->PlayCollectSound();
}

void CollectableObject::MakeRoomInBar() const {
  AssetBar& bar = *AssetBar::instance;
  const auto slot = bar.GetAssetInAssetbar(object);
  slot->SetCompleteIndex(0);
  // A slot that is part of a larger one is represented in the bar by its parent, which is scrolled
  // to if it is already shown and activated if not.
  if (!slot->hasParent()) return bar.ActivateAssetInAssetBar(slot->object, false);
  const Ref<SceneObject> whole = slot->GetParent()->object;
  if (whole->IsActiveSelf()) return bar.MoveScrollBarToAsset(whole);
  bar.ActivateAssetInAssetBar(whole, false);
}

Routine CollectableObject::ScaleUpAndMoveToAssetbar() {
  // The order is fixed, as each leg starts from the scale and position that the one before it
  // left.
  co_await GrowToMiddleOfView();
  co_await Pulse();
  co_await FlyIntoSlot();
  // Replaces the landing scale of the flight before the bar takes the item.
  object->SetLocalScale(originalScale * toAssetBarScale);
  // A slot that was taken out of the bar while the item flew stays out.
  if (AssetBar::instance->HoldsPlaceFor(object)) AssetBar::instance->AddAsset(object);
  object->SetActive(false);
}

Routine CollectableObject::GrowToMiddleOfView() {
  // The time is the inverse of the pace: a `moveSpeed` of 2 gives 1.6 and so 0.625 seconds. The
  // lower limit of 0.5 caps the leg at 2 seconds and keeps the divisor above zero.
  co_await Over(1 / std::max(moveSpeed * kGrowPace, kSlowestPace), [&](float t) {
    // Read again at each step, because the camera may move meanwhile. The thing keeps its own z.
    targetPosition = WithZ(CameraMoveController::instance->GetCameraPosition(), object->Position().z);
    object->SetPosition(Lerp(startPosition, targetPosition, t));
    object->SetLocalScale(Lerp(originalScale, originalScale * toAssetBarScale * kOvergrowth, t));
  });
}

Routine CollectableObject::Pulse() {
  const Vec3 scale = object->LocalScale();
  // Only grows, from 1 to 1.175 for example; the next leg shrinks it from there.
  co_await Over(kPulseSeconds, [&](float t) { object->SetLocalScale(Lerp(scale, scale * kPulseScale, t)); });
}

Routine CollectableObject::FlyIntoSlot() {
  const Vec3 scale = object->LocalScale();
  // Must come before `startPosition` is overwritten, as both points still describe the first leg.
  // With a `moveSpeed` of 2 and 20 units covered, the pace is 2 - 0.5 = 1.5, about 0.67 seconds.
  const float pace = moveSpeed - Distance(startPosition, targetPosition) / kUnitsPerLostPace;
  startPosition = object->Position();
  co_await Over(1 / std::max(pace, kSlowestPace), [&](float t) {
    // Asked for at each step, so the flight follows a slot that shifts as the bar scrolls.
    targetPosition = AssetBar::instance->GetPos(object);
    object->SetPosition(Lerp(startPosition, targetPosition, t));
    object->SetLocalScale(Lerp(scale, Vec3(kLandingScale), t));
  });
}

void CollectableObject::fixTargetPosition(int times) {
  // Raises the target by whole slots up to a ceiling: from y 0, one slot gives 1.9, and two give
  // 3.8, which is cut to 2.8.
  targetPosition.y = std::min(targetPosition.y + kSlotHeight * static_cast<float>(times), kTopSlotY);
}

void CollectableObject::ResetColliderTo(float size) {
  if (const auto area = Get<BoxCollider>()) area->size = Vec2(size);
}
