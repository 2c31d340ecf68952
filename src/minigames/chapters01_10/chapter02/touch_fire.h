// The camp fire of level 2.4, which throws sparks when it is poked.
#pragma once

#include "engine/assets/template.h"
#include "engine/core/component.h"

class TouchFire_2_4 : public Component {
 public:
  static void Describe(ClassInfo<TouchFire_2_4>& info);

  /// Makes one more `effect`, right on this object.
  void InstantiateEffect();

 private:
  Template effect;
};
