/*
 * Registers the crossbow, whose rules stand in its header.
 */
#include "minigames/chapters21_31/chapter31/crossbow.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Crossbow_31_1, WanderingShot);
