/*
 * Ties objects to a partner that may appear later, by matching id strings. Holders list
 * themselves: FollowObjectHolder in Constants::followObjectHolders while enabled, ParentHolder in
 * its own static list from its start until its destruction. FollowObject and ParentChange save
 * their starting transform in OnStart, then run a routine that waits until HeldAs finds a holder.
 * After that FollowObject tracks the target frame by frame, while ParentChange moves once, under
 * the holder.
 */
#include "scene/skeletons/followers.h"

#include "engine/assets/describe.h"
#include "scene/constants.h"

REGISTER_CLASS(FollowObjectHolder, Component);
REGISTER_CLASS(FollowObject, Component);
REGISTER_CLASS(ParentHolder, Component);
REGISTER_CLASS(ParentChange, Component);

namespace {

/// The object of the first holder with that id, if there is one yet.
template <class Holder>
Ref<SceneObject> HeldAs(const std::string& id, const std::vector<Ref<Holder>>& holders, std::string Holder::*field) {
  // Holders are tried in list order, so with duplicate ids the earliest one wins. An empty
  // reference is skipped before its field is read.
  const auto found =
      std::ranges::find_if(holders, [&](Ref<Holder> holder) { return holder && (*holder).*field == id; });
  return found == holders.end() ? nullptr : (*found)->object;
}

}  // namespace

void FollowObjectHolder::Describe(ClassInfo<FollowObjectHolder>& info) {
  info.Field("followObjectId", &FollowObjectHolder::followObjectId);
}

void FollowObjectHolder::OnEnable() { Constants::followObjectHolders.emplace_back(this); }

void FollowObjectHolder::OnDisable() { std::erase(Constants::followObjectHolders, this); }

void FollowObject::Describe(ClassInfo<FollowObject>& info) {
  info.Field("target", &FollowObject::target)
      .Field("followObjectId", &FollowObject::followObjectId)
      .Field("followOnEnable", &FollowObject::followOnEnable)
      .Field("followWithOffset", &FollowObject::followWithOffset)
      .Field("followRotation", &FollowObject::followRotation)
      .Field("followScale", &FollowObject::followScale)
      .Field("doFollow", &FollowObject::doFollow)
      .Field("offset", &FollowObject::offset)
      .Operation("StartFallow", &FollowObject::StartFallow)
      .Operation("StopFallow", &FollowObject::StopFallow)
      .Operation("ReturnToOriginal", &FollowObject::ReturnToOriginal);
}

void FollowObject::OnStart() {
  originalRotation = object->Angles();
  originalScale = object->LocalScale();
  Run(FindTarget());
}

Routine FollowObject::FindTarget() {
  Ref<SceneObject> holder;
  // The lambda both stores the holder and tests it, so the wait ends at the first non-null result.
  co_await Until([&] {
    return holder = HeldAs(followObjectId, Constants::followObjectHolders, &FollowObjectHolder::followObjectId);
  });
  target = holder;
  // Measured once, when the holder turns up: an object at x = 5 and a target at x = 2 give 3, so a
  // target that moves to 4 puts the object at 7. Without followWithOffset the offset from the
  // content stays in force.
  if (followWithOffset) offset = object->Position() - target->Position();
  if (followOnEnable) doFollow = true;
}

void FollowObject::OnFrame() {
  if (!target || !doFollow) return;
  object->SetPosition(target->Position() + offset);
  if (followRotation) object->SetAngles(target->Angles());
  if (followScale) object->SetLocalScale(target->LocalScale());
}

void FollowObject::ReturnToOriginal() {
  doFollow = false;
  object->SetAngles(originalRotation);
  object->SetLocalScale(originalScale);
}

void ParentHolder::Describe(ClassInfo<ParentHolder>& info) { info.Field("parentId", &ParentHolder::parentId); }

void ParentChange::Describe(ClassInfo<ParentChange>& info) {
  info.Field("parentId", &ParentChange::parentId)
      .Field("localPositionInParent", &ParentChange::localPositionInParent)
      .Operation("ReturnToOriginalParent", &ParentChange::ReturnToOriginalParent);
}

void ParentChange::OnStart() {
  originalParent = object->Parent();
  originalPosition = object->Position();
  originalRotation = object->Angles();
  originalScale = object->LocalScale();
  Run(FindParent());
}

Routine ParentChange::FindParent() {
  Ref<SceneObject> holder;
  co_await Until([&] { return holder = HeldAs(parentId, ParentHolder::parentHolders, &ParentHolder::parentId); });
  // The parent goes first, because the local position is relative to whatever parent is set.
  object->SetParent(holder);
  object->SetLocalPosition(localPositionInParent);
}

void ParentChange::ReturnToOriginalParent() {
  // Restored before the rest, since the saved scale is local and belongs to the original parent.
  object->SetParent(originalParent);
  object->SetPosition(originalPosition);
  object->SetAngles(originalRotation);
  object->SetLocalScale(originalScale);
}
