/*
 * Shows and hides single slots of the skeleton on the same object and passes playback calls on to
 * it. OnStart records the image and alpha of each slot in `editParts`, and EnableSlot can bring
 * back only what was recorded there. Two further lists hold slots that are to stay off or on;
 * SpineChanged applies them again each time the skeleton raises `spineApplied`. Each of those
 * lists counts only while its flag is set.
 */
#include "scene/skeletons/custom_spine_actions.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(CustomSpineActions, Component);

void CustomSpineActions::ListToEnable::Describe(ClassInfo<ListToEnable>& info) {
  info.Field("listOfSlots", &ListToEnable::listOfSlots);
}

void CustomSpineActions::Describe(ClassInfo<CustomSpineActions>& info) {
  using Self = CustomSpineActions;
  info.Field("editParts", &Self::editParts)
      .Field("disableOnStartParts", &Self::disableOnStartParts)
      .Field("listToEnable", &Self::listToEnable)
      .Field("listToDisable", &Self::listToDisable)
      .Field("permanentlyDisabled", &Self::permanentlyDisabled)
      .Field("hasPermanentlyDisabled", &Self::hasPermanentlyDisabled)
      .Field("permanentlyEnabled", &Self::permanentlyEnabled)
      .Field("hasPermanentlyEnabled", &Self::hasPermanentlyEnabled)
      .Operation("PlayAnimation", static_cast<void (Self::*)(const std::string&)>(&Self::PlayAnimation))
      .Operation("PlayAnimation", static_cast<void (Self::*)(const std::string&, bool)>(&Self::PlayAnimation))
      .Operation("FadeOutAnimation", &Self::FadeOutAnimation)
      .Operation("StopAnimation", &Self::StopAnimation)
      .Operation("ResumeAnimation", &Self::ResumeAnimation)
      .Operation("EnableSlot", &Self::EnableSlot)
      .Operation("DisableSlot", &Self::DisableSlot)
      .Operation("EnableListPart", &Self::EnableListPart)
      .Operation("DisableListPart", &Self::DisableListPart)
      .Operation("EnableAll", &Self::EnableAll)
      .Operation("EnableAllAndPermanent", &Self::EnableAllAndPermanent)
      .Operation("DisablePermanently", &Self::DisablePermanently)
      .Operation("EnablePermanently", &Self::EnablePermanently)
      .Operation("EnableSlotThatWasPermanentlyDisabled", &Self::EnableSlotThatWasPermanentlyDisabled)
      .Operation("SetLayerIndex", &Self::SetLayerIndex)
      .Operation("PopulateEditParts", &Self::PopulateEditParts)
      .Operation("PopulateDisableOnStart", &Self::PopulateDisableOnStart)
      .Operation("PopulatePermanentlyDisabled", &Self::PopulatePermanentlyDisabled)
      .Operation("PopulatePermanentlyEnabled", &Self::PopulatePermanentlyEnabled)
      .Operation("PopulateAll", &Self::PopulateAll);
}

// OnStart relies on both checks, as it uses the skeleton and the slots of `editParts` without
// testing them. Names in the other lists are not checked here; an unknown one is simply passed
// over when used.
void CustomSpineActions::Validate() {
  if (!Get<Skeleton>()) throw ContentError("its object needs a Skeleton");
  for (const std::string& name : editParts) {
    if (!Figure().FindSlot(name)) throw ContentError::Unknown("there is no slot", name, SlotNames());
  }
}

void CustomSpineActions::OnStart() {
  Figure().spineApplied.Add(this, &CustomSpineActions::SpineChanged);
  // The record must be taken before the loop below clears any image, or a slot in both lists could
  // never be shown again.
  for (const std::string& name : editParts) {
    const SkeletonSlot& slot = *Figure().FindSlot(name);
    // Of the colour only alpha is kept, so enabling a slot leaves its tint alone.
    attachments.push_back({name, slot.image, slot.color.a});
  }
  for (const std::string& name : disableOnStartParts) {
    // Clears the image but not the alpha; EnableSlot sets both in any case.
    if (SkeletonSlot* slot = Figure().FindSlot(name)) slot->image = {};
  }
}

// Looked up each time, as a new copy is told to play before it has started.
Skeleton& CustomSpineActions::Figure() const { return *Get<Skeleton>(); }

// The short form for content: no fades, from frame 0, at normal speed.
void CustomSpineActions::PlayAnimation(const std::string& anim, bool loop) {
  PlayAnimation(anim, false, 0, 0, 0, false, loop, true, "", MaskInteraction::None, 1);
}

void CustomSpineActions::PlayAnimation(const std::string& anim, bool fadeIn, float fadeSpeed, float fadeOutAfter,
                                       int startFromFrame, bool disableAfterFadeOut, bool loopValue,
                                       bool playOnAwakeValue, const std::string& skinName,
                                       MaskInteraction maskInteraction, float timeScale) {
  // The skeleton takes its arguments in another order, with the animation's name after the
  // switches. Several neighbours share a type, so a swapped pair would still compile.
  Figure().PlayCustomSpineAnimation(fadeIn, fadeSpeed, fadeOutAfter, static_cast<float>(startFromFrame),
                                    disableAfterFadeOut, loopValue, playOnAwakeValue, anim, skinName, maskInteraction,
                                    timeScale, /*enableOnPlay=*/true, /*blend=*/false);
}

void CustomSpineActions::FadeOutAnimation(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut) {
  Figure().FadeOutSpine(fadeAfter, fadeSpeed, disableAfterFadeOut);
}

void CustomSpineActions::StopAnimation() { Figure().StopAnimation(); }

void CustomSpineActions::ResumeAnimation() { Figure().ResumeAnimation(); }

// Does nothing for a slot outside `editParts`, nor before OnStart has filled the record. A
// recorded name was found in the skeleton once, so the lookup is not tested again.
void CustomSpineActions::EnableSlot(const std::string& name) {
  const auto attachment = std::ranges::find(attachments, name, &Attachment::slot);
  if (attachment == attachments.end()) return;
  SkeletonSlot& slot = *Figure().FindSlot(name);
  slot.image = attachment->image;
  slot.color.a = attachment->alpha;
}

// Works on any slot of the skeleton, but only those in `editParts` can be brought back by
// EnableSlot.
void CustomSpineActions::DisableSlot(const std::string& name) {
  SkeletonSlot* slot = Figure().FindSlot(name);
  if (!slot) return;
  slot->color.a = 0;
  slot->image = {};
}

// The index counts from 0, and one outside the list makes `at` throw. DisableListPart does the
// same with its own list.
void CustomSpineActions::EnableListPart(int index) {
  for (const std::string& name : listToEnable.at(index).listOfSlots) EnableSlot(name);
}

void CustomSpineActions::DisableListPart(int index) {
  for (const std::string& name : listToDisable.at(index).listOfSlots) DisableSlot(name);
}

void CustomSpineActions::EnableAll() {
  Log::Info("EnableAll spine slots: ");
  for (const std::string& name : editParts) {
    // With the flag down the list is ignored, even if it still holds names.
    if (!hasPermanentlyDisabled || std::ranges::count(permanentlyDisabled, name) == 0) EnableSlot(name);
  }
}

void CustomSpineActions::EnableAllAndPermanent() {
  for (const std::string& name : editParts) EnableSlot(name);
  // The names stay in the list; they just stop counting until the flag is raised again.
  hasPermanentlyDisabled = false;
}

// Does not touch the slot itself. The name takes effect at the next SpineChanged, and EnableAll
// skips it from now on.
void CustomSpineActions::DisablePermanently(const std::string& name) {
  permanentlyDisabled.push_back(name);
  hasPermanentlyDisabled = true;
}

// Takes effect at the next SpineChanged, and only for a slot that is in `editParts`, as it goes
// through EnableSlot.
void CustomSpineActions::EnablePermanently(const std::string& name) {
  permanentlyEnabled.push_back(name);
  hasPermanentlyEnabled = true;
}

// Lifts the ban without showing the slot; that is left to a later EnableSlot or EnableAll.
void CustomSpineActions::EnableSlotThatWasPermanentlyDisabled(const std::string& name) {
  if (!hasPermanentlyDisabled) return;
  // Removes every copy of the name, since DisablePermanently adds it again on each call.
  std::erase(permanentlyDisabled, name);
  // The flag follows the list: with two names it stays up after the first is released and drops
  // with the second.
  hasPermanentlyDisabled = !permanentlyDisabled.empty();
}

// Runs after the skeleton has been applied, so that the lists have the last word over what the
// animation set.
void CustomSpineActions::SpineChanged() {
  if (hasPermanentlyDisabled) {
    for (const std::string& name : permanentlyDisabled) DisableSlot(name);
  }
  // Comes second, so a recorded slot that is in both lists ends up shown.
  if (hasPermanentlyEnabled) {
    for (const std::string& name : permanentlyEnabled) EnableSlot(name);
  }
}

std::vector<std::string> CustomSpineActions::SlotNames() const {
  std::vector<std::string> names;
  for (const SkeletonSlot& slot : Figure().Slots()) names.push_back(slot.name);
  return names;
}

// Replaces the list with all slots of the skeleton, dropping what was there, and puts it in force
// from the next SpineChanged.
void CustomSpineActions::PopulatePermanentlyDisabled() {
  permanentlyDisabled = SlotNames();
  hasPermanentlyDisabled = true;
}

// Lists every slot too, though only the recorded ones will respond.
void CustomSpineActions::PopulatePermanentlyEnabled() {
  permanentlyEnabled = SlotNames();
  hasPermanentlyEnabled = true;
}

// Fills both permanent lists with the same names, so for recorded slots the enabled list wins.
void CustomSpineActions::PopulateAll() {
  PopulateEditParts();
  PopulateDisableOnStart();
  PopulatePermanentlyDisabled();
  PopulatePermanentlyEnabled();
}
