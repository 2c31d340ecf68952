// The time dial: three rings that, lined up one way or the other, carry the level to its future and back.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

enum class CompletionType;

/// A ring.
class PastFuturePiece_10_4 : public Component {};

/// Each journey finishes the mini-game, so the level must show it again. A skip is the level's to answer.
class PastFutureController_10_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PastFutureController_10_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

  // Neither does anything when the level is there already.
  void TravelToPast();
  void TravelToFuture();

 private:
  /// Small, medium, large.
  std::vector<Ref<PastFuturePiece_10_4>> rings;

  Held<PastFuturePiece_10_4> tempPastFuturePiece;
  FingerTurn turn;
  bool future = false;
};

/// Moves the level's tasks and hints on to the journey back once the player has all that it takes, and turns the
/// reaction "toPast" into journeys that alternate.
class CustomHint_10_4 : public Component {
 public:
  static void Describe(ClassInfo<CustomHint_10_4>& info);
  void OnStart() override;

  void SetAllCollectedDone() { allCollected = true; }
  /// The shears and the emblem have been used.
  void SetMakazeAndAmblemDropped() { makazeAndAmblemDropped = true; }
  void SetKeyCollected() { keyCollected = true; }
  void CheckMakazeAmblem();
  void CheckKeyCollected();

 private:
  void ReactionInvoked(const std::string& reactionId, CompletionType completionType);
  void SetToPastHint();

  bool allCollected = false;
  bool makazeAndAmblemDropped = false;
  bool keyCollected = false;
  /// Where the next "toPast" leads.
  bool toPast = true;
};
