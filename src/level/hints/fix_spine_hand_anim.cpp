/*
 * Gives content an operation that plays one fixed tap animation on the skeleton in `spine`, which
 * has to be assigned before the call.
 */
#include "level/hints/fix_spine_hand_anim.h"

#include "engine/assets/describe.h"
#include "scene/skeletons/custom_spine_actions.h"

REGISTER_CLASS(FixSpineHandAnim, Component);

void FixSpineHandAnim::Describe(ClassInfo<FixSpineHandAnim>& info) {
  info.Field("spine", &FixSpineHandAnim::spine).Operation("PlayHandAnim", &FixSpineHandAnim::PlayHandAnim);
}

void FixSpineHandAnim::PlayHandAnim() { spine->PlayAnimation("Hand_Main_Action_1_Tap_Single"); }
