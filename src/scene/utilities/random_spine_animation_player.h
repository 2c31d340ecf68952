// RandomSpineAnimationPlayer: a figure, such as a passing bird, that stays hidden and turns up now and then.
#pragma once

#include "engine/core/component.h"

class Skeleton;

class RandomSpineAnimationPlayer : public Component {
 public:
  static void Describe(ClassInfo<RandomSpineAnimationPlayer>& info);
  void OnStart() override;

  void PlayAnim();

 private:
  /// One of these is shown each time, and must hide itself again. With none, its own skeleton plays from the start.
  std::vector<Ref<Skeleton>> skeletonAnimations;
  /// The first wait and the interval are each drawn once from this range of seconds.
  Vec2 playRate{12, 30};
};
