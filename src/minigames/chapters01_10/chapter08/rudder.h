// The helm of level 8.5, which must be given three turns of the right length and sense, each in one drag.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class MinigameObject;
enum class CompletionType;

class KormiloPuzzleController8_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KormiloPuzzleController8_5>& info);
  void OnStart() override { ReportStarted("rudder_8_5"); }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void ListenForReactions(const std::string& reactionId, CompletionType type);
  void Creak(float targetVolume);
  void CountHalfTurns();
  void Snap();
  void Checkprogress();
  bool WasTurnedBy(int degrees) const;
  void AcceptTurn();
  void Finished();

  Ref<SceneObject> objectToRotate;
  Ref<MinigameObject> miniGame;
  /// Loudness for each degree turned in a frame.
  float volumeFactor = 0.2f;
  /// Each shows while its turn is done.
  Ref<SceneObject> strike720, strike180, strike540;

  FingerTurn turn;
  bool startedRotating = false, moveToClosestAngle = false;
  float startRotation = 0, lastRotation = 0, currentVolume = 0;
  int closestIndex = 0;
  /// The wheel's zero points upwards rather than downwards.
  bool isOnTop = true;
  /// This drag's way in whole half turns, as degrees; clockwise is negative.
  int currentDelta = 0;
  size_t turnsDone = 0;
};
