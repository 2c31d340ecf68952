// Level 3.5: three rings that a finger turns and that settle on eighths of a turn. All must rest on the same one.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class PrstenRotate_3_5 : public Component {
 public:
  static void Describe(ClassInfo<PrstenRotate_3_5>& info);
  void OnStart() override { MoveToClosestAngle(); }
  void OnFrame() override;

  /// A ring exactly half way between two stops stays where it is.
  void MoveToClosestAngle();
  void SetRotateToClosestPoint(bool gliding);
  /// Turns the ring to a world angle, with its numbers upright.
  void TurnTo(float angle);
  /// The stops are 45, 90 ... 360.
  static float getAngle(int index);
  float getClosestAngle() const { return closestAngle; }

 private:
  void MoveNumbers() const;

  std::vector<Ref<SceneObject>> numbers;
  /// Times the frame's length, the part of the remaining turn that a frame covers.
  float rotateSpeed = 20;

  float closestAngle = 0;
  bool rotateToClosestPoint = false;
};

/// The level starts a looping sound for each ring; this only sets their volumes.
class PrstenRotateController_3_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PrstenRotateController_3_5>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override { ReportStarted("gyroscope_3_5"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  static inline Instance<PrstenRotateController_3_5> instance;

 private:
  /// The number of rings when the held one is none of them.
  size_t HeldIndex() const;
  void CheckFinish();
  void Finish();

  /// From the inside out.
  std::vector<Ref<PrstenRotate_3_5>> rings;
  Held<PrstenRotate_3_5> tempRotatePuzzlePiece;
  FingerTurn turn;
  bool finished = false;
};
