// A prop that swells to a scale and settles back to its own size, once for each call that the scene binds.
#pragma once

#include "engine/core/component.h"

class GenericBounce final : public Component {
 public:
  static void Describe(ClassInfo<GenericBounce>& info);
  /// One bounce; one already running goes on beside it.
  void Bounce();

 private:
  Routine BounceCor();

  /// The local scale at the peak.
  Vec3 scaleFactor{0};
  /// Seconds for each half.
  float time = 0;
};
