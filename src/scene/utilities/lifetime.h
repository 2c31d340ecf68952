// Components that end their object, or the game.
#pragma once

#include "engine/core/component.h"

class AutoDestroyGameObject : public Component {
 public:
  static void Describe(ClassInfo<AutoDestroyGameObject>& info);
  void OnStart() override { object->Destroy(destroyAfterSeconds); }

 private:
  float destroyAfterSeconds = 2;
};

/// Once hidden with its parent, its object stays hidden when the parent shows again.
class DisableOnDisable : public Component {
 public:
  void OnDisable() override { object->SetActive(false); }
};

/// Quits a moment after its scene has come.
class QuitScene : public Component {
 public:
  void OnStart() override;
};
