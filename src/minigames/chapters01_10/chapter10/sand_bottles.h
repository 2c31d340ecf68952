// Three bottles to be filled with layers of dark and light sand, by catching the right grains as they fall.
#pragma once

#include "engine/render/picture.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class CollectableObject;
class Sprite;

/// The one bottle that stands in for all three. It is a controller only for its busy parts and its reports, and lies
/// outside the mini-game object, as it hands out the bottles of a skip after the finish.
class Bocica_10_1 : public MiniGameInputController {
 public:
  struct Combinations {
    static void Describe(ClassInfo<Combinations>& info);

    /// From the bottom layer up; true is dark.
    std::vector<bool> combination;
  };

  static void Describe(ClassInfo<Bocica_10_1>& info);
  void Validate() override;
  void OnStart() override;

  /// A grain has reached the mouth.
  void AddPesak(bool dark);
  bool canDrag() const { return canDragBocica; }
  void SkipMinigame() { Run(BusyWith("SkipMinigameCor", SkipMinigameCor())); }

 private:
  const std::vector<bool>& Wanted() const { return bottleCombinations.at(currentBottleIndex).combination; }
  bool IsFull() const { return currentSandIndex == Wanted().size(); }
  void StartMaskMove(bool byGrain);
  Routine movePesak(bool byGrain);
  void CheckBottle();
  void FinishLastBottle();
  Routine insertNewBocica(Ref<SceneObject> emptyBottle);
  Routine SkipMinigameCor();
  void SetBocica(bool on);
  void RefreshClueDots();

  /// The filled bottles; the third is earned first.
  Ref<CollectableObject> bocica1, bocica2, bocica3;
  /// The empty bottles that wait their turn.
  Ref<SceneObject> bocicaPrazna1, bocicaPrazna2;
  /// It rises to uncover the layers.
  Ref<SceneObject> pesakMask;
  Ref<SceneObject> triggerObj;
  Color blackSandColor;
  /// The layers and their dots, from the bottom up. The dots have one parent.
  std::vector<Ref<Sprite>> pesakGroup, clueDotGroup;
  std::vector<Combinations> bottleCombinations;
  /// A dark dot and a light one.
  Picture tamna, svetla;

  int currentBottleIndex = 0;
  /// How many layers are in.
  size_t currentSandIndex = 0;
  bool canDragBocica = true;
  RoutineHandle maskMove;
};

/// Slides the bottle, and lets grains fall for as long as a finger is down.
class BociceController_10_1 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<BociceController_10_1>& info);
  void OnFrame() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void SpawnGrain();

  Ref<SceneObject> sandPrefab;
  Ref<Bocica_10_1> bocicaObj;

  Held<Bocica_10_1> tempBocica;
  FingerDrag drag;
  bool canSpawn = false;
  /// Seconds of holding until the next grain.
  float timer = 0.7f;
};

class SandDrop_10_1 : public Component {
 public:
  static void Describe(ClassInfo<SandDrop_10_1>& info);
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Color blackColor;
  bool blackSand = false;
  bool collected = false;
};
