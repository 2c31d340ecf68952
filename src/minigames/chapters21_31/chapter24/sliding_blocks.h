// Sliding blocks on a grid of slots: a held block slides one cell at a time towards the finger, and the big block must
// reach the exit slots, through which it then glides out.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

enum class SlotState { Avaliable = 0, Occupied = 1 };
enum class PieceType { OnePoint = 0, DoublePoint = 1, FourPoint = 2 };

class PieceSlot final : public Component {
 public:
  static void Describe(ClassInfo<PieceSlot>& info);
  SlotState state = SlotState::Avaliable;
  /// The cell's column and row; rows count downwards.
  Vec2 position{0};
};

class Sliding_Piece final : public Component {
 public:
  static void Describe(ClassInfo<Sliding_Piece>& info);
  void OnStart() override;
  void OnDisable() override;

  /// One cell in the main direction of the way from `startPos` to `endPos`, where the cells there are free.
  void ChangePosition(Vec3 startPos, Vec3 endPos);
  void SetDestination(Vec3 value);
  bool HasFinishedDestination() const;

  PieceType type = PieceType::OnePoint;
  std::vector<Ref<PieceSlot>> occupiedSlotsList;
  Vec2 offset{0};
  Vec3 destination{0};

 private:
  Routine movePiece();
  Routine _Finish();
  Vec3 End() const { return {destination.x + offset.x, destination.y + offset.y, destination.z}; }

  int glides = 0;
};

class Sliding_Blocks_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Sliding_Blocks_MG>& info);
  void OnCreate() override;
  void OnDestroy() override;
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Finish();
  /// The cell at a column and row, or none off the grid.
  Ref<PieceSlot> SlotAt(int x, int y) const;

  static inline Ref<Sliding_Blocks_MG> instance;

  float pieceSlideThreshold = 5;
  float cooldown = 0.3f;
  std::vector<Ref<PieceSlot>> FIXED_SLOTS;
  Vec2 SLOT_SIZES{0};
  std::vector<Ref<PieceSlot>> WIN_SLOT;
  Ref<SceneObject> winPos;
  bool finished = false;

 private:
  std::vector<std::vector<Ref<PieceSlot>>> slots;
  double _cooldown = 0;
  Ref<Sliding_Piece> tempPiece;
};
