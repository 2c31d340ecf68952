// Level 18.4: the two crystal handles of the vault's gate, each slid down its groove. At the groove's end a handle
// fades and takes no more input, and tells whether it is the first of the two to get there or the second.
#pragma once

#include "minigames/framework/mechanics/line_end.h"

class FadeInOutSprite;

class RucicaHelper_18_4 final : public Component {
 public:
  static void Describe(ClassInfo<RucicaHelper_18_4>& info);
  void OnStart() override { line.Take(*object); }
  void OnFrame() override;
  bool isDoneDrag() const { return line.Done(); }

 private:
  Ref<RucicaHelper_18_4> otherRucica;
  Ref<FadeInOutSprite> myFadeInOutSprite;
  LineEnd line;
};
