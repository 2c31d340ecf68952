// Level 30.5: overlapping cocktail plates, each ringed by six places. A tap on a plate turns its ring one place on,
// and a garnish where two rings cross goes round with either. The tray is laid when every garnish that has a place of
// its own stands on it.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class KoktelPieceCircle_30_5 final : public Component {
 public:
  static void Describe(ClassInfo<KoktelPieceCircle_30_5>& info);
  void Validate() override;

  bool isOnGoodPos() const { return finalID < 0 || finalID == posID; }

  /// The place it stands on, which it takes along as it moves.
  int posID = 0;
  /// Where it belongs; any place will do when this is negative.
  int finalID = -1;
};

class KoktelPiece_30_5 final : public Component {
 public:
  static void Describe(ClassInfo<KoktelPiece_30_5>& info);
  void Validate() override;

  /// What stands on the plate's places, in ring order; a place with nothing on it adds nothing.
  std::vector<Ref<KoktelPieceCircle_30_5>> getTriggerPieces() const;

  /// The six places round the plate, in the order in which a turn moves them on.
  std::vector<Ref<SceneObject>> triggers;
};

class KoktelController_30_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KoktelController_30_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void RotateOnClick();
  void CheckFinish();
  void Finish();

 private:
  Routine RotatePieces(std::vector<Ref<KoktelPieceCircle_30_5>> plociceList);

  /// The plates in play, and the laid tray that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
  std::vector<Ref<KoktelPieceCircle_30_5>> allPieces;
  Ref<KoktelPiece_30_5> tempKoktel;
  bool finished = false;
  bool rotating = false;
};
