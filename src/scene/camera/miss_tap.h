// MissTap: the answer to a tap that does nothing, a small sound and a puff.
#pragma once

#include "engine/core/geometry.h"

class MissTap {
 public:
  void Play(Vec3 mousePosition);

 private:
  int soundCounter = 0;
};
