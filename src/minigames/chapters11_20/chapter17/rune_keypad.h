// Level 17.2: a keypad of rune tiles. A tap shows a tile's next rune; every tile on its own rune opens it.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mechanics/held.h"

/// One place of the keypad, and one step of its hint.
class ZnakoviKrugButtonKeypad_18_2 final : public CycleWheel {
 public:
  static void Describe(ClassInfo<ZnakoviKrugButtonKeypad_18_2>& info);
};

/// A skip leaves it as it is: the level's tasks accept the skip.
class ZnakoviKrugKeypadController_18_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ZnakoviKrugKeypadController_18_2>& info);
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

 private:
  void CheckFinish();

  std::vector<Ref<ZnakoviKrugButtonKeypad_18_2>> znakovi;
  Held<ZnakoviKrugButtonKeypad_18_2> ZnakoviKrugButtonKeypad;
  bool finished = false;
};
