/*
 * Lets a level set the sound volume of one chosen reaction event, with the choice checked in
 * `Validate`.
 */
#include "minigames/chapters01_10/chapter04/factory_props.h"

#include "engine/assets/describe.h"
#include "scene/reactions/reaction_object.h"

REGISTER_CLASS(VolumeChange4_4, Component);
REGISTER_CLASS(LevelTarget, Component);

void VolumeChange4_4::Describe(ClassInfo<VolumeChange4_4>& info) {
  info.Field("reactionIndex", &VolumeChange4_4::reactionIndex);
  info.Operation("SetVolume", &VolumeChange4_4::SetVolume);
}

void VolumeChange4_4::Validate() {
  const auto reactions = Get<ReactionObject>();
  // The null test must come first, as the size is read through `reactions`. With three events the
  // index may be 0 to 2.
  if (!reactions || reactionIndex < 0 || reactionIndex >= std::ssize(reactions->reactionEvents)) {
    throw ContentError(fmt::format("there is no reaction event {} beside it", reactionIndex));
  }
}

void VolumeChange4_4::SetVolume(float volume) {
  Get<ReactionObject>()->reactionEvents.at(reactionIndex).soundVolume = volume;
}
