// Marks that say what a picture in a level is there for. They do nothing in play: the layout checks read them.
#pragma once

#include <string>

#include "engine/core/component.h"

/// What the player is meant to read: a code, a picture to match, teeth to count. Each is kept clear of what is drawn
/// over it.
class Clue final : public Component {
 public:
  static void Describe(ClassInfo<Clue>&) {}
};

/// A thing that lies over others on purpose until the reaction `until` takes it out of the way, as ice over a stone
/// that melts once the bow is shot. Until then what it hides is not counted as hidden.
class Covering final : public Component {
 public:
  std::string until;

  static void Describe(ClassInfo<Covering>& info);
};
