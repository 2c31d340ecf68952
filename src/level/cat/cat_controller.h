// CatController: the cat who watches the player. It idles, dozes off, and cheers or frowns at what happens.
#pragma once

#include "engine/core/component.h"

class Animator;
struct CatClip;

class CatController : public Component {
 public:
  static void Describe(ClassInfo<CatController>& info);
  static inline Instance<CatController> instance;

  void OnCreate() override;
  void OnFrame() override;

  // A cat that is busy or asleep ignores these.
  void Applause();
  void FingerSnap();
  void FishCatch();
  /// Now and then it applauds instead.
  void Smile();
  void Negative();
  /// `Negative`, but not again within a few seconds.
  void NegativeAction();

  // No cat ignores these.
  void FishCatch1();
  void FishCatch2();
  void MouseCatch();

  void CatClicked();
  void Sleep();
  void WakeUp();
  /// The player is still there: wakes the cat and puts off its next nap.
  void CheckSleep();
  void ReturnToIdle();

 private:
  bool IsFree() const { return !animationInProgress && !isSleeping; }
  void Show(int clipIndex);
  void PlayInsteadOfIdle(const CatClip& clip);
  void PlayInsteadOfAll(const CatClip& clip);
  /// `Hold`, and then back to idle.
  Routine Play(CatClip clip);
  Routine Hold(CatClip clip);
  Routine ReturnToIdleCor();
  Routine FallASleep();
  Routine CatClickedAnim();

  Ref<Animator> catAnimator;
  /// The animator's integer that picks the clip.
  std::string animatorParameter = "AnimationIndex";

  /// Asleep, or falling asleep.
  bool isSleeping = false;
  /// A reaction, or the first part of an idle cycle, is playing.
  bool animationInProgress = false;
  bool canClickCat = true;
  /// Real seconds.
  double timeOfNegative = -5;
};
