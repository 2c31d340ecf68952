// A jigsaw. Pieces that belong together snap when they come near, and the whole picture then glides to its place.
#pragma once

#include "minigames/framework/mechanics/held.h"

class MinigameObject;
class PuzzleClassicPart;

/// Its pieces are all those below it.
class PuzzleClassicController : public MiniGameInputController {
 public:
  /// Two pieces that belong together.
  struct ConnectionPuzzleClassic {
    static void Describe(ClassInfo<ConnectionPuzzleClassic>& info);
    /// From `part2` to where it belongs.
    Vec3 Gap() const;

    Ref<PuzzleClassicPart> part1, part2;
    /// Moves with `part1`, and marks the place of `part2`.
    Ref<SceneObject> connector;
    bool connected = false;
  };

  static void Describe(ClassInfo<PuzzleClassicController>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Makes it the handled piece and brings it to the top.
  void SetPressed(Ref<PuzzleClassicPart> piece);

 private:
  bool IsNear(const ConnectionPuzzleClassic& connection) const;
  void CheckConnections();
  void ConnectPieces(ConnectionPuzzleClassic& connection);
  void ChangeSpriteLayers();
  void OnFinished();
  Routine MoveToFinalPosition();
  void OnAllDone();

  std::vector<ConnectionPuzzleClassic> allConnections;
  /// The snap distance, in world units.
  float connectionOffset = 0.5f;
  /// Degrees for each tap; 0 for none.
  int rotateOnClickAngle = 0;
  /// Pieces join only when the finger is lifted.
  bool connectOnRelese = false;
  std::string myGameId;
  /// The drawing order of the piece on top.
  int maxLayer = 0;

  Held<PuzzleClassicPart> pressed;
  /// The one pressed last comes first.
  std::vector<Ref<PuzzleClassicPart>> pressedSprites;
  Vec3 lastFramePosition{0};
  bool enableInteraction = true;
  bool partIsMoveing = false;
  /// The main piece of the finished picture, while that glides.
  Ref<PuzzleClassicPart> gliding;
  /// The one that was current when the picture came together.
  Ref<MinigameObject> minigame;
};
