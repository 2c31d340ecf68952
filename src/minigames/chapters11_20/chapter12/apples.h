// Level 12.1: the grocer's heap of apples, taken away in three rounds. Each call fades the next group out.
#pragma once

#include "engine/core/component.h"

class FadeInOutSprite;

class JabukeController_12_1 final : public Component {
 public:
  /// The apples of one round.
  struct JabukeCombo {
    static void Describe(ClassInfo<JabukeCombo>& info);

    std::vector<Ref<FadeInOutSprite>> jabuke;
  };

  static void Describe(ClassInfo<JabukeController_12_1>& info);

  /// Fades out the next group; after the third it does nothing.
  void ClickOnApples();

  std::vector<JabukeCombo> allApples;
  /// How many groups have faded.
  int index = 0;
};
