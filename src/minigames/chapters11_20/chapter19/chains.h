// Level 19.4: chains pulled in one order. A tap pulls a chain down and lets it spring back; a wrong one starts the
// order over, and counts as its first pull when it is the first chain of the order.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/tap_sequence.h"

class LanciClick_19_4 final : public Component {
 public:
  static void Describe(ClassInfo<LanciClick_19_4>& info);
  /// Closed in mid-pull, it hangs at its start again.
  void OnDisable() override;

  /// Pulls it unless it is still moving.
  void Pull();

  int ID = 0;
  /// Each half of the pull.
  float time = 0.1f;
  float lerpValue = 0;
  bool pulling = false;

 private:
  Routine pullAnim();

  Vec3 start{0};
};

class LanciController_19_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<LanciController_19_4>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// One tap on the chain under the finger, right or wrong.
  void Click(int index);
  void Finish();

  /// The chains block and unblock their pulls through it.
  static inline Instance<LanciController_19_4> instance;

 private:
  /// The chains in the order to pull, and how many of them were pulled right so far.
  TapSequence finalCombination{0, 1, 2, 3, 4};
  Held<LanciClick_19_4> tempLanciClick;
  bool finished = false;
};
