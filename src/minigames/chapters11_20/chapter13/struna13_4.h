// A string of the harp whose tune opens the chest.
#pragma once

#include "minigames/framework/reusable/counter_controller.h"

class Struna13_4 final : public CounterObject {
 public:
  static void Describe(ClassInfo<Struna13_4>& info);
  void OnRelese(Vec3 position, bool isClick) override;

 private:
  /// A pluck fires "Struna" and this number.
  int ID = 0;
};
