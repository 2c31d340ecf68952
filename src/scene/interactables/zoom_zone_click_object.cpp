/*
 * Grows a close-up from its spot to the middle of the view and shrinks it back. A tap does not
 * open it directly: it goes to the `ZoomZoneController` by zone id, and `Open` and `Close` do the
 * work. Both set the controller's `moving` flag, which blocks a further `Open` or `Close`, change
 * its list of open zones and start a routine that poses the content frame by frame. The routine
 * clears the flag when it ends. The length of the list decides how large a zone opens and whether
 * the black panel is shown.
 */
#include "scene/interactables/zoom_zone_click_object.h"

#include "engine/assets/describe.h"
#include "level/hints/hint_hand_controller.h"
#include "level/zones/material_markers.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/surroundings.h"
#include "ui/sound/sound_item.h"

namespace {

constexpr std::string_view kAquarium = "Aquarium";
constexpr float kClosedScale = 0.01f;
constexpr float kSquarishScreenScale = 0.75f;
constexpr Vec3 kFramePosition{0, -0.03f, 0};
/// The animation's clock starts here, and runs back to here.
constexpr float kFirstMoment = 0.01f;
constexpr float kExtraCloseBlock = 0.1f;

ZoomZoneController& Zones() { return *ZoomZoneController::instance; }

int OpenZoneCount() { return static_cast<int>(Zones().zoomZones.size()); }

// Without a controller this is false, so `Open` and `Close` return before they touch `Zones()`.
bool CanZonesMove() { return ZoomZoneController::instance && !Zones().moving; }

/// Where the view will be once it has zoomed out.
Vec2 MiddleOfFullView() {
  const CameraMoveController& view = *CameraMoveController::instance;
  // The camera may stand further out while zoomed in than the full view allows. With a reach of 2,
  // a camera at x = 3 gives a middle of 2, and one at x = -1 stays at -1.
  const float reach = view.getMaxXAtZero(view.GetStartOrtographicSize());
  return {Clamp(view.GetMainCamPos().x, -reach, reach), 0};
}

}  // namespace

REGISTER_CLASS(ZoomZoneClickObject, ClickableObject);

void ZoomZoneClickObject::Describe(ClassInfo<ZoomZoneClickObject>& info) {
  using Self = ZoomZoneClickObject;
  info.Field("zoomZoneId", &Self::zoomZoneId)
      .Field("craftingObject", &Self::craftingObject)
      .Field("craftsInto", &Self::craftsInto)
      .Field("craftsIntoDelay", &Self::craftsIntoDelay)
      .Field("noFrame", &Self::noFrame)
      .Field("canScaleZoomZone", &Self::canScaleZoomZone)
      .Field("overrideOpenSound", &Self::overrideOpenSound)
      .Field("openSound", &Self::openSound)
      .Field("overrideCloseSound", &Self::overrideCloseSound)
      .Field("closeSound", &Self::closeSound);
  info.Operation("ForceOpenZoomZone", &Self::ForceOpenZoomZone)
      .Operation("CompleteMinigame", &Self::CompleteMinigame)
      .Operation("ToggleCraftingObject", &Self::ToggleCraftingObject)
      .Operation("SetIsActive", &Self::SetIsActive);
}

void ZoomZoneClickObject::OnStart() {
  if (object->ChildCount() > 0) {
    // Centred on the spot first, so that `startPos` is the spot's own place in the world.
    Content()->SetLocalPosition(Vec3(0));
    startPos = Content()->Position();
    // The frame is hung under the content, so it grows, shrinks and hides with it.
    const bool wantsFrame = !craftingObject && !noFrame && zoomZoneId != kAquarium;
    if (wantsFrame && ZoomZoneController::instance && Zones().zoomZoneFrame) {
      Zones().zoomZoneFrame.Instantiate(Content())->SetLocalPosition(kFramePosition);
    }
  }
  object->SetLocalPosition(WithZ(object->LocalPosition(), 0));
}

void ZoomZoneClickObject::InteractableClicked(Vec3 /*mousePos*/) {
  Log::Info("InteractableClicked");
  // With the key in hand, a tap on the aquarium is a drop.
  const Ref<SceneObject> held = AssetBar::instance->selected;
  if (held && held->name.find("Kljuc") != std::string::npos && zoomZoneId == kAquarium) return;
  OpenByController();
}

void ZoomZoneClickObject::ForceOpenZoomZone() {
  if (ZoomZoneController::instance) OpenByController();
}

// Needs the controller, which is why `ForceOpenZoomZone` tests for it first. The event follows the
// request at once and does not wait for the opening animation.
void ZoomZoneClickObject::OpenByController() {
  Zones().FindZoomZoneAndOpen(zoomZoneId, object->Position(), false);
  InteractableObjectEvents::instance->zoomZoneOpened.Raise(this);
}

void ZoomZoneClickObject::CompleteMinigame() { InteractableObjectEvents::instance->completeMinigame.Raise(this); }

void ZoomZoneClickObject::Open() {
  if (isOpened || !CanZonesMove()) return;
  const Ref<SceneObject> content = Content();
  AssetBar::instance->Deselect(true, true);
  Refresh();
  // Set before the routine starts and cleared at its end, so no other zone can open or close in
  // between.
  Zones().moving = true;
  // Must come before the routine: `OpenZoomZone` takes one off the count for this zone itself.
  Zones().Add(this);
  // Read again on each opening, as the spot may have moved since `OnStart`.
  startPos = content->Position();
  tempCor.Stop();
  tempCor = Run(OpenZoomZone());
  for (const auto marker : object->GetAllBelow<SkipAddingZoomZoneMaterial>(Hidden::Include)) marker->onOpen.Raise();
  // Counted with this zone in the list. A zone opened over another finds the panel and the close
  // button already there.
  if (OpenZoneCount() <= 1) {
    // On a squarish screen the close-up opens smaller, and the button goes with its corner.
    if (!Zones().useCustomPositionForCloseButton) AssetBar::instance->FitCloseButton(OpenScale(0));
    AssetBar::instance->FadeBlackPanel(true);
  }
}

void ZoomZoneClickObject::Close(bool isActiveZoomZone) {
  if (!isOpened || !CanZonesMove()) return;
  if (!isActiveZoomZone) {
    // Both the flag and the collider are switched off, and nothing here switches them on again.
    isActive = false;
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  }
  if (HintHandController::instance) HintHandController::instance->StopHint();
  Zones().moving = true;
  // Must come before the routine, which takes the count as the zones below this one, and before
  // the panel is faded, which depends on whether another zone is still open.
  Zones().Remove(this);
  // Takes the content's present depth, so that it shrinks back without moving in z.
  startPos.z = Content()->Position().z;
  tempCor.Stop();
  tempCor = Run(CloseZoomZone());
  for (const auto marker : object->GetAllBelow<SkipAddingZoomZoneMaterial>(Hidden::Include)) marker->onClose.Raise();
  if (!IsAnyZoneOpen()) AssetBar::instance->FadeBlackPanel(false);
}

// Puts the content straight into the state that `CloseZoomZone` ends in. The controller's list and
// its `moving` flag are not touched here, and no sound or marker event is raised.
void ZoomZoneClickObject::Shut() {
  tempCor.Stop();
  // Comes before the test for children, so that a spot without a close-up counts as closed too.
  isOpened = false;
  if (object->ChildCount() == 0) return;
  Content()->SetPosition(startPos);
  Content()->SetLocalScale(kClosedScale);
  Content()->SetActive(false);
}

void ZoomZoneClickObject::Refresh() {
  if (Zones().useCustomPositionForCloseButton) SetCustomClosePosition();
}

void ZoomZoneClickObject::SetCustomClosePosition() {
  const auto marker = object->Find("xPosition");
  if (!marker) return;
  Log::Info("found");
  // The marker serves for its position alone, so it is hidden.
  marker->SetActive(false);
  AssetBar::instance->closeZoomZone->SetPosition(marker->Position());
}

// The timed block in each of these gives the input back even if the animation is cut short.
Routine ZoomZoneClickObject::OpenZoomZone() {
  const float time = Zones().zoomZoneOpenCloseSpeed;
  // Less one for this zone, which is in the list by now. `CloseZoomZone` takes the count as it is,
  // since the zone has left the list: for the third zone that is 3 - 1 here and 2 there, so it
  // shrinks from the scale it opened at.
  const float scale = OpenScale(OpenZoneCount() - 1);
  InputManager::instance->DisableInputs();
  InputManager::instance->DisableInputsForDuration(time);
  const SoundItem usualSound = craftingObject ? SoundItem::Crafting_Enter : SoundItem::ZoomZoneOpen;
  PlaySceneSound(overrideOpenSound ? openSound : usualSound);
  Content()->SetActive(true);
  const Vec3 centre = WithZ(MiddleOfFullView(), Content()->Position().z);
  isOpened = true;
  for (float elapsed = kFirstMoment; elapsed < time; elapsed += Clock::Delta()) {
    Pose(elapsed, centre, scale);
    co_await NextFrame();
  }
  // The loop stops short of the full time, so the end pose is set outright. This also covers a
  // time too short for the loop to run at all.
  Content()->SetPosition(centre);
  Content()->SetLocalScale(scale);
  Content()->SetActive(true);
  // Cleared before the event, so that a listener can open or close a zone straight away.
  Zones().moving = false;
  Zones().zoomZoneAnimationFinished.Raise();
  InputManager::instance->EnableInputs();
}

Routine ZoomZoneClickObject::CloseZoomZone() {
  const float time = Zones().zoomZoneOpenCloseSpeed;
  const float scale = OpenScale(OpenZoneCount());
  InputManager::instance->DisableInputs();
  InputManager::instance->DisableInputsForDuration(time + kExtraCloseBlock);
  const SoundItem usualSound = craftingObject ? SoundItem::Crafting_Exit : SoundItem::ZoomZoneClose;
  PlaySceneSound(overrideCloseSound ? closeSound : usualSound);
  Content()->SetActive(true);
  isOpened = false;
  // Starts from where the content stands now, not from a newly worked out middle, so it does not
  // jump if the view has moved.
  const Vec3 from = Content()->Position();
  for (float elapsed = time; elapsed >= kFirstMoment; elapsed -= Clock::Delta()) {
    Pose(elapsed, from, scale);
    co_await NextFrame();
  }
  Content()->SetPosition(startPos);
  Content()->SetLocalScale(kClosedScale);
  Content()->SetActive(false);
  Zones().moving = false;
  InputManager::instance->EnableInputs();
}

// Each zone below takes off one more multiplier. With a multiplier of 0.1 and two zones below, the
// scale is 1 - 0.2 = 0.8, or 0.8 * 0.75 = 0.6 on a squarish screen. With none below it is 1 or
// 0.75.
float ZoomZoneClickObject::OpenScale(int zonesBelow) const {
  const float shrinking = canScaleZoomZone ? Zones().zoomZoneScaleMultiplier * static_cast<float>(zonesBelow) : 0;
  return (1 - shrinking) * (Zones().fourThree ? kSquarishScreenScale : 1);
}

// The curve may overshoot the size, but never the place.
void ZoomZoneClickObject::Pose(float elapsed, Vec3 openPosition, float openScale) {
  // For an opening of 0.5 seconds, 0.25 elapsed reads the curve at 0.5. If the curve gives 0.5
  // there, a zone that opens at scale 1 stands at 0.01 + 0.99 * 0.5 = 0.505, halfway along its
  // path.
  const float share = Zones().zoomZoneCurve.Evaluate(elapsed / Zones().zoomZoneOpenCloseSpeed);
  Content()->SetLocalScale(kClosedScale + (openScale - kClosedScale) * share);
  Content()->SetPosition(Lerp(startPos, openPosition, share));
}
