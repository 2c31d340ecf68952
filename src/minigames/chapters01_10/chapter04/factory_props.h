// Two small helpers of the factory's rooms: a volume knob for a reaction's sound, and a thing that hangs upright.
#pragma once

#include "engine/core/component.h"

/// Sets how loud one event of the `ReactionObject` beside it plays its sound from then on.
class VolumeChange4_4 : public Component {
 public:
  static void Describe(ClassInfo<VolumeChange4_4>& info);
  void Validate() override;

  void SetVolume(float volume);

 private:
  int reactionIndex = 0;
};

/// Stays upright however its parents turn.
class LevelTarget : public Component {
 public:
  void OnFrame() override { object->SetAngles(Vec3(0)); }
};
