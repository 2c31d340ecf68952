/*
 * Registers the group and lists its three fields under their names.
 */
#include "engine/widgets/group.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Group, Widget);

void Group::Describe(ClassInfo<Group>& info) {
  info.Field("alpha", &Group::alpha).Field("interactable", &Group::interactable).Field("hittable", &Group::hittable);
}
