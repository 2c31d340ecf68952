// Level 31.1: a crossbow. A target drifts to and fro beyond the portal; a bolt loosed while it is inside the frame
// strikes it. Each miss means winding the crossbow again, a longer wait than a flare gun's.
#pragma once

#include "minigames/framework/mechanics/wandering_shot.h"

class Crossbow_31_1 final : public WanderingShot {
 public:
  Crossbow_31_1() : WanderingShot(kRules) {}

 private:
  static constexpr Rules kRules{.reloadSeconds = 1.43,
                                .windowFrom = -11,
                                .windowTo = -9.7f,
                                .shootReaction = "ShootCrossbow",
                                .enterReaction = "EnterCrossbow",
                                .exitReaction = "ExitCrossbow",
                                .exitsOnFinish = false};
};
