// The spear thrower before the cave: how it is drawn back and let go, and its hum while the player has hold of it.
#pragma once

#include "engine/core/component.h"

/// Works the animator of its own object.
class SpearController : public Component {
 public:
  static void Describe(ClassInfo<SpearController>& info);

  void Pull();
  void Fire();
};

class SpearSoundsController : public Component {
 public:
  static void Describe(ClassInfo<SpearSoundsController>& info);

  void SpearSelect() { selected = true; }
  void SpearDeselect() { selected = false; }
  void TryToPlayLoop();

 private:
  bool selected = false;
};
