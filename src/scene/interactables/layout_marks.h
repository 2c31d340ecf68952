// A mark that says what a picture in a level is there for. It does nothing in play: the layout checks read it.
#pragma once

#include "engine/core/component.h"

/// What the player is meant to read: a code, a picture to match, teeth to count. Each is kept clear of what is drawn
/// over it.
class Clue final : public Component {
 public:
  static void Describe(ClassInfo<Clue>&) {}
};
