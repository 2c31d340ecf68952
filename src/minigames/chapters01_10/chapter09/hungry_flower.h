// The giant flower that lets the fish go for a carrot. There is no key in its level, which ends as skipped.
#pragma once

#include "engine/core/component.h"

class FlowerController9_5 : public Component {
 public:
  static void Describe(ClassInfo<FlowerController9_5>& info);

  /// The carrot is in. A second call starts the wait anew.
  void SargarepaPlaced();

 private:
  Routine SargarepaPlacedCor();
};
