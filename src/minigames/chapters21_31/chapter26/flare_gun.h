// Level 26.4: a flare gun. While it is in use a balloon drifts to and fro across the sky, and a flare that goes up
// while the balloon is between the two masts bursts it. A miss costs a reload, during which the balloon hangs still.
#pragma once

#include "minigames/framework/mechanics/wandering_shot.h"

class FlareGun_26_4 final : public WanderingShot {
 public:
  FlareGun_26_4() : WanderingShot(kRules) {}

 private:
  static constexpr Rules kRules{.reloadSeconds = 0.8,
                                .windowFrom = -9.5f,
                                .windowTo = -8.2f,
                                .shootReaction = "ShootFlareGun",
                                .enterReaction = "EnterFlareGun",
                                .exitReaction = "ExitFlareGun",
                                .exitsOnFinish = true};
};
