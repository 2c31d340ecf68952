// A code lock of tiles, each of which a tap flips to its next pattern.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mechanics/held.h"

class TufniceClick_19_4 final : public CycleWheel {
 public:
  static void Describe(ClassInfo<TufniceClick_19_4>& info);
  void OnStart() override { ReportStep(); }
};

/// A skip does not finish it: the level's tasks must accept the skip.
class TufniceKeypad_19_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TufniceKeypad_19_4>& info);
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 private:
  void CheckFinish();

  std::vector<Ref<TufniceClick_19_4>> tufne;
  Held<TufniceClick_19_4> tempTufniceClick;
  bool finished = false;
};
