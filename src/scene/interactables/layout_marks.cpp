#include "scene/interactables/layout_marks.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(Clue, Component);
