// FixSpineHandAnim: lets content set a skeletal hand tapping, over and over.
#pragma once

#include "engine/core/component.h"

class CustomSpineActions;

class FixSpineHandAnim : public Component {
 public:
  static void Describe(ClassInfo<FixSpineHandAnim>& info);

  void PlayHandAnim();

 private:
  Ref<CustomSpineActions> spine;
};
