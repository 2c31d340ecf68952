// OnBoardingController: a row of pictures, one for each tap, that leads into the first level.
#pragma once

#include "engine/core/component.h"

class Skeleton;

/// Its first nine children are the pictures.
class OnBoardingController : public Component {
 public:
  enum class OnBoardingStates { Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10 };

  static void Describe(ClassInfo<OnBoardingController>& info);

  void Validate() override;
  void OnStart() override { Run("EyesAnimation", EyesAnimation()); }

  void MoveToNext();
  void EnableMoveToNext() { canMoveToNextStep = true; }

 private:
  Routine EyesAnimation();
  void ActOnStep();

  Ref<SceneObject> aquariumObject;
  Ref<Skeleton> aquariumSkeletonGraphic;
  OnBoardingStates currentState = OnBoardingStates::Step1;
  bool canMoveToNextStep = false;
};
