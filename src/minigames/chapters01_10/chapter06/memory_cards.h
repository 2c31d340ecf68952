// Level 6.5: face-down cards with flowers, to be turned up in pairs.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

/// A card. Its `Animator` shows the face while "FlipFirst" is set, and for a moment on "FlipAndReturn".
class MemoryBlock6_5 : public Component {
 public:
  static void Describe(ClassInfo<MemoryBlock6_5>& info);
  void OnEnable() override;

  void AnimateToFront();
  void AnimateToBack();
  void AnimateToFrontAndBack();

  int pairingId = 0;
  /// It is held face up, and takes no tap.
  bool isFlipped = false;
};

class MemoryController6_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MemoryController6_5>& info);
  void Validate() override;
  void OnStart() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckFinish(int pairingId);

  /// Its children are the symbols, pair by pair, until they are dealt out to the cards.
  Ref<SceneObject> symbolsHolder;
  /// Its children are the cards.
  Ref<SceneObject> piecesHolder;

  /// The card that waits for its partner.
  Ref<MemoryBlock6_5> previousBlock;
  int numberOfSymbols = 0;
  std::vector<int> solvedPairs;
};
