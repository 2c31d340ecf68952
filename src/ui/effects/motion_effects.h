// Small movements that content attaches to an object.
#pragma once

#include "engine/core/component.h"

/// Eases its particles to another pace.
class ParticleSpeedChange : public Component {
 public:
  static void Describe(ClassInfo<ParticleSpeedChange>& info);
  void ChangeSpeed() { Run(Ramp()); }

 private:
  Routine Ramp();

  float newSpeed = 1;
  float time = 1;
};

/// Spins its object.
class ParticleScript05 : public Component {
 public:
  static void Describe(ClassInfo<ParticleScript05>& info);
  void OnFrame() override;

 private:
  /// Degrees a second about each axis.
  Vec3 speed{0};
};

/// Has the skeleton on its object play an animation whenever the animator there enters a state.
class CatSpinState : public Component {
 public:
  static void Describe(ClassInfo<CatSpinState>& info);
  void OnCreate() override;

 private:
  std::string state, animationName;
  float speed = 1;
  bool loop = false;
};
