// MinigameController: knows which puzzle is open, and tells the level's tasks when it is solved or skipped.
#pragma once

#include "engine/core/component.h"

class MinigameObject;

class MinigameController : public Component {
 public:
  static void Describe(ClassInfo<MinigameController>& info);
  void OnCreate() override { instance = this; }

  /// Reports the current mini-game as solved and hides its object. It stays the current one.
  void Finish();
  void Finish(Ref<MinigameObject> miniGameObject);
  void Skip();
  /// `mgo` may be hidden or empty.
  void SetMinigame(Ref<MinigameObject> mgo);

  bool IsMiniGameOpened() const { return static_cast<bool>(currentMinigame); }
  bool IsMiniGameActive() const;
  bool IsInScene() const;

  static inline Instance<MinigameController> instance;

  Ref<MinigameObject> currentMinigame;

 private:
  bool RequireMinigame() const;
};
