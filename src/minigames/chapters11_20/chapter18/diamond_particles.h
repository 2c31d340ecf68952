// Level 18.3: diamonds built up from flying sparks. While a diamond is held, sparks rise at random heights and fly to
// the left when it is red, to the right otherwise. A spark of a diamond's own colour adds a part to it, one of the
// other colour takes a part away. A diamond with all its parts slides level and is covered; when all are, the forge is
// done.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class DiamondObj_18_3;

class DiamondParticleController_18_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DiamondParticleController_18_3>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("diamonds_18_3"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SpawnParticles(bool red);
  bool isDone() const;
  void CheckFinish();
  void Finish();
  void DeleteAllParticles();

 private:
  /// Child 0 holds the red looks, child 1 the others; a spark shows one of them.
  Ref<SceneObject> particlePrefab;
  Ref<SceneObject> particleHolder;
  std::vector<Ref<DiamondObj_18_3>> diamonds;
  float spawnTimer = 0.55f;
  /// What is left of the wait to the next spark; it goes on from where it stood at the next hold.
  float timer = 0;
  Ref<DiamondObj_18_3> tempDiamond;
  bool finished = false;
};

class DiamondObj_18_3 final : public Component {
 public:
  static void Describe(ClassInfo<DiamondObj_18_3>& info);
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  void AddNextPart();
  void RemoveOne();
  void ForceFinish();
  Routine goBackToPos();
  bool isFinished() const { return finished; }

  Ref<DiamondParticleController_18_3> instance;
  bool redDiamond = false;
  /// In building order; those up to `currentState` show, and the first is never taken away.
  std::vector<Ref<SceneObject>> diamondParts;
  Ref<SceneObject> metalPreko;
  int currentState = 0;
  bool finished = false;
  float lerpValue = 0;
  float time = 0.3f;

 private:
  void Settle();
  void Land();

  bool sliding = false;
  Vec3 slideEnd{0};
};

class Particle_18_3 final : public Component {
 public:
  static void Describe(ClassInfo<Particle_18_3>& info);
  void OnFrame() override;

  bool red = false;
  bool left = false;
  float speed = 2.5f;
  bool canMove = true;
  bool done = false;
};
