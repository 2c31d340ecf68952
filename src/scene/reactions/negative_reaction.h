// NegativeReaction: lets content tell the player "no", with a buzz, the cat's frown and a short vibration.
#pragma once

#include "engine/core/component.h"

class NegativeReaction : public Component {
 public:
  static void Describe(ClassInfo<NegativeReaction>& info);

  static void InvokeNegative();
  static void InvokeNegativeNoSound();
};
