// Level 4.4: a padlock. A tap slides a wheel's next number in from the right; only one wheel turns at a time.
#pragma once

#include "engine/render/picture.h"
#include "minigames/framework/mechanics/held.h"

class KatanacController_4_4;
class MinigameObject;
class Sprite;

class KatanacBroj_4_4 : public Component {
 public:
  static void Describe(ClassInfo<KatanacBroj_4_4>& info);
  void Validate() override;
  void OnStart() override;

  void DoClick();
  bool IsCorrect() const { return currentNumber == correctNumberIndex; }

  /// Its step of the hint.
  int id = 0;

 private:
  Routine ClickAnimation();
  int NextNumber() const;

  Ref<KatanacController_4_4> katanacController;
  /// In turning order; the two numbers below count in it.
  std::vector<Picture> numbersSprites;
  int correctNumberIndex = 0;
  int currentNumber = 0;
  bool randomNumberOnStart = false;
  /// Slides along with the faces, and jumps back.
  Ref<SceneObject> rotor;
  /// The two faces, which swap roles after each turn.
  Ref<Sprite> currentNumberTransform, nextNumberTransform;
  /// World units a frame.
  float keypadSpeed = 0.2f;
};

/// A skip leaves the wheels alone and does not finish it: the level's tasks must accept the skip.
class KatanacController_4_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KatanacController_4_4>& info);
  void OnStart() override { enableInteraction = true; }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

  void CheckIsFinished();

  /// Off while a wheel of any padlock turns.
  static inline Static<bool> enableInteraction;

 private:
  Ref<MinigameObject> minigameObject;
  std::vector<Ref<KatanacBroj_4_4>> numbers;
  Held<KatanacBroj_4_4> pressed;
};
