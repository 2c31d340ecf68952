// MiniGameFinisher: names a puzzle of the scene and finds it when it starts. Finishing through it does nothing.
#pragma once

#include "engine/core/component.h"

class MinigameObject;

class MiniGameFinisher : public Component {
 public:
  static void Describe(ClassInfo<MiniGameFinisher>& info);

  void OnStart() override;
  void Finish() {}

  /// An interactable name.
  std::string minigameName;
  /// The last shown puzzle of the scene with that name; empty when none has it.
  Ref<MinigameObject> minigame;
};
