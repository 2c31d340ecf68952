// Level 4.4: a torn sheet. Scraps join where the connectors on their edges meet, and the whole then glides home.
#pragma once

#include "minigames/framework/mechanics/held.h"

class PuzzleConnector_4_4;
class PuzzleController_4_4;
class Renderer;

/// Joined scraps form a group, which its leader moves and turns as one.
class PuzzlePiece_4_4 : public Component {
 public:
  static void Describe(ClassInfo<PuzzlePiece_4_4>& info);

  void SetupPiece(Ref<PuzzleController_4_4> controller);
  /// Itself, for a loose scrap.
  Ref<PuzzlePiece_4_4> Leader() { return mainPiece ? mainPiece : this; }
  /// The leader first.
  std::vector<Ref<PuzzlePiece_4_4>> Members();
  int ConnectedPiecesCount() { return static_cast<int>(Members().size()); }
  bool isCorrectRotation() const;

  /// A member only hands the drag to its leader. A move that would take the leader off the table is dropped.
  void MoveBy(Vec3 movement);
  /// By one step, round the group's middle.
  void Rotate();
  /// This leader's whole group becomes a part of the other's.
  void SetMainPiece(Ref<PuzzlePiece_4_4> leader);
  /// Draws a leader's group, or a loose scrap, at that place in the pile. A member ignores it.
  void SetPlaceInPile(int place);

  Vec3 finalLocalPosition{0};
  /// A leader's stands for its group.
  int currentRotationStep = 0;

 private:
  void Draw(int order, float depth);

  int finalRotationStep = 0;
  /// Within a group, a lower one is drawn further back.
  int initalID = 0;
  Ref<Renderer> puzzleSprite;

  int maxStep = 0;
  Ref<PuzzleController_4_4> puzzleController;
  /// Empty for a leader.
  Ref<PuzzlePiece_4_4> mainPiece;
  // Only a leader has any: the rest of its group, and the connectors of all of it.
  std::vector<Ref<PuzzlePiece_4_4>> connectedPieces;
  std::vector<Ref<PuzzleConnector_4_4>> connectors;
};

/// A small trigger on a torn edge.
class PuzzleConnector_4_4 : public Component {
 public:
  static void Describe(ClassInfo<PuzzleConnector_4_4>& info);
  void Validate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  void SetupConnector(Ref<PuzzleController_4_4> controller, Ref<PuzzlePiece_4_4> piece);
  /// Joins the pair that waits for the release, if there is one.
  static void ConnectPending();

  /// The leader of its group.
  Ref<PuzzlePiece_4_4> targetPiece;

 private:
  /// Gives the waiting pair up, and lets it meet again.
  static void DropPending();
  void SetPairListening(bool listening) const;

  Ref<PuzzleConnector_4_4> pairConnector;
  Ref<PuzzleController_4_4> puzzleController;
  Ref<Collider> tempCol;
  /// The dragged one of the pair that waits for the release.
  static inline Instance<PuzzleConnector_4_4> forConnect_1;
};

/// The level starts the looping sound of the drag; this only sets its volume.
class PuzzleController_4_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_4_4>& info);
  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SetPressed(Ref<PuzzlePiece_4_4> piece) { pressed = piece; }
  Ref<PuzzlePiece_4_4> GetPressed() const { return pressed; }
  /// The dragged connector's group jumps onto the other connector, and takes that one's group in.
  void ConnectPieces(const PuzzleConnector_4_4& dragged, const PuzzleConnector_4_4& other);

  /// Degrees for each tap; 0 for none.
  int rotateOnClickAngle = 0;
  /// Scraps join only when the finger is lifted.
  bool connectOnRelese = false;

 private:
  void SetSpriteOrder(Ref<PuzzlePiece_4_4> top);
  void CheckFinished();
  void OnFinished();
  Routine MoveToFinalPosition(Ref<PuzzlePiece_4_4> leader);
  void OnAllDone();

  std::vector<Ref<PuzzlePiece_4_4>> allPieces;
  /// The scraps, and the whole sheet that a skip shows in their place.
  Ref<SceneObject> normalPuzzle, skipPuzzle;

  Held<PuzzlePiece_4_4> pressed;
  /// The pile of those that were pressed, the top one last.
  std::vector<Ref<PuzzlePiece_4_4>> piecesList;
  Vec3 lastFramePosition{0};
  bool isFinished = false;
  bool enableInteraction = true;
};
