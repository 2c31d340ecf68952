// Passes SDL's mouse, touch, keyboard and gamepad events on to the game's input.
#pragma once

#include "engine/core/geometry.h"

union SDL_Event;

/// `pixelsPerPoint` is above 1 on a high-density display. Other events are ignored.
void FeedInput(const SDL_Event& event, Vec2 pixelsPerPoint);
