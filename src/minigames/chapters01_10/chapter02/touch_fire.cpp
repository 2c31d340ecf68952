/*
 * Spawns another instance of a template under this object, with a zero local position so that
 * their origins meet.
 */
#include "minigames/chapters01_10/chapter02/touch_fire.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(TouchFire_2_4, Component);

void TouchFire_2_4::Describe(ClassInfo<TouchFire_2_4>& info) {
  info.Field("effect", &TouchFire_2_4::effect).Operation("InstantiateEffect", &TouchFire_2_4::InstantiateEffect);
}

void TouchFire_2_4::InstantiateEffect() { effect.Instantiate(object)->SetLocalPosition(Vec3(0)); }
