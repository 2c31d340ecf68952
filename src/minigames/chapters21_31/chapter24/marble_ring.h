// Rings of marbles: a tap on a ring's knob turns the ring a sixth clockwise and carries each marble on it on to the
// next point that the ring links. It is solved once every marble that counts stands on a winning point.
#pragma once

#include "minigames/chapters21_31/chapter24/position_update.h"
#include "minigames/framework/mini_game_input_controller.h"

struct Nodes {
  static void Describe(ClassInfo<Nodes>& info);
  Ref<SceneObject> node;
  Ref<SceneObject> occupiedBy;
};

class Tocak_Point final : public Component {
 public:
  static void Describe(ClassInfo<Tocak_Point>& info);
  std::vector<Nodes> avaliablePoints;
  bool winPoint = false;
};

class Tocak_Marble final : public Component {
 public:
  static void Describe(ClassInfo<Tocak_Marble>& info);
  void OnFrame() override;
  /// A marble cut short by closing lands on its point.
  void OnDisable() override;
  /// On along the link that the ring turns, where its point has one.
  void NextPoint(const Ref<SceneObject>& pressed);

  Ref<Tocak_Point> currentPoint;
  Ref<SceneObject> currentPos;
};

class Tocak_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Tocak_MG>& info);
  void OnCreate() override { instance = Ref<Tocak_MG>(this); }
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Rotate();
  void Finish(bool forced);

  static inline Ref<Tocak_MG> instance;

  std::vector<Ref<SceneObject>> CIRCLES;
  std::vector<Ref<Tocak_Marble>> winPoints;
  float cooldown = 0.2f;
  float moveSpeed = 15;
  Ref<SceneObject> normalObj, skipObj;

 private:
  std::vector<PositionUpdate> positionUpdates;
  bool finished = false;
  double _cooldown = 0;
  Ref<SceneObject> tempRing;
  bool rotate = false;
};
