// A puzzle in which things are pressed the right number of times, in order or not.
#pragma once

#include "minigames/framework/mechanics/held.h"

class CounterController;

/// The base of what is pressed. A subclass decides what a press looks like and when it counts.
class CounterObject : public Component {
 public:
  virtual void OnPressed(Vec3 /*position*/) {}
  virtual void OnHolding(Vec3 /*position*/) {}
  virtual void OnRelese(Vec3 /*position*/, bool /*isClick*/) {}
  /// The sequence begins again.
  virtual void Reset() {}
  /// The puzzle was solved, not skipped.
  virtual void Finish() {}

  /// Whether this press was expected.
  bool TryIncriseCounter();

  Ref<CounterController> counterController;
};

/// Its elements are all those below its parent.
class CounterController : public MiniGameInputController {
 public:
  struct SingleStep {
    static void Describe(ClassInfo<SingleStep>& info);

    Ref<SceneObject> target;
    int repeat = 1;
  };

  static void Describe(ClassInfo<CounterController>& info);
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool IncriseCounter(Ref<SceneObject> obj);

  bool enableInteraction = false;
  /// The presses that are still expected.
  std::vector<Ref<SceneObject>> finalObjects;

 private:
  void SetupFinalList();
  void Correct();
  void Mistake();
  void Finish();

  std::vector<SingleStep> allSteps;
  bool followOrder = false;
  bool resetCounterOnMistake = false;
  /// Wrong presses are only counted, and the verdict comes after as many presses as the sequence is long.
  bool checkCorrectionAtTheEnd = false;
  std::string myGameId;

  Held<CounterObject> pressed;
  std::vector<Ref<CounterObject>> allCounterObjects;
  int mistakes = 0;
};
