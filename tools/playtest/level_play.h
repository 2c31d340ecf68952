// What the driver knows of playing a level: when it takes input, and how to get a view of something in it.
#pragma once

#include <functional>

#include "engine/core/geometry.h"

class Driver;

/// Nothing blocks input, and neither the view, a zone nor a puzzle part is in motion.
bool TakesInput();
/// Drags the backdrop until the screen point that `locate` gives is well in view, or the view will go no further.
void PanIntoView(Driver& driver, const std::function<Vec2()>& locate);
