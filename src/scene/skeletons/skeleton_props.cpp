/*
 * Turns a target object to match a skeleton slot, and shifts an object down and back from a
 * position set in content.
 */
#include "scene/skeletons/skeleton_props.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"

REGISTER_CLASS(AttachToSpineCustom, Component);
REGISTER_CLASS(AquariumSpineAnim, Component);

void AttachToSpineCustom::Describe(ClassInfo<AttachToSpineCustom>& info) {
  info.Field("bone", &AttachToSpineCustom::bone)
      .Field("slotName", &AttachToSpineCustom::slotName)
      .Field("target", &AttachToSpineCustom::target);
}

void AttachToSpineCustom::OnStart() {
  // The slot is looked up once, and a missing one throws even when no bone is named. OnFrame
  // reuses the angle saved here and does not read the slot again.
  const SkeletonSlot* slot = Get<Skeleton>()->FindSlot(slotName);
  if (!slot) throw ContentError(fmt::format("there is no slot \"{}\"", slotName));
  originalAngle = slot->imageAngle;
}

void AttachToSpineCustom::OnFrame() {
  if (!bone.empty()) target->SetAngles({0, 0, originalAngle});
}

void AquariumSpineAnim::Describe(ClassInfo<AquariumSpineAnim>& info) {
  info.Field("initialPosition", &AquariumSpineAnim::initialPosition)
      .Operation("MoveDown", &AquariumSpineAnim::MoveDown)
      .Operation("ReturnToInitialPosition", &AquariumSpineAnim::ReturnToInitialPosition);
}
