// Aiming at what is on a canvas, also when the canvas is seen on a mesh or the widget is scrolled away.
#pragma once

#include <optional>

#include "engine/core/scene_object.h"

class Driver;

/// Where on the screen the middle of a widget is, or an offset from its object. Empty for what is on no canvas.
std::optional<Vec2> WidgetScreenPoint(const SceneObject& object, std::optional<Vec2> offset = {});

/// Drags the scroll view that the object is in, if any, until it shows or the view goes no further.
void ScrollIntoView(Driver& driver, Ref<SceneObject> object);
