/*
 * Registers the flare gun, whose play comes from WanderingShot under the header's rules.
 */
#include "minigames/chapters21_31/chapter26/flare_gun.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(FlareGun_26_4, WanderingShot);
