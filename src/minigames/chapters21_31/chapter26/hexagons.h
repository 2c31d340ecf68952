// Level 26.2: numbered hexagon tiles in numbered slots. A tap lifts a tile, a tap on another swaps the two; every slot
// must hold the tile of its own number. A gear turns while all the slots it watches are right.
#pragma once

#include "minigames/framework/mechanics/slot_swap.h"
#include "minigames/framework/mini_game_input_controller.h"

class Hexagon_26_2 final : public SwapPiece {
 public:
  static void Describe(ClassInfo<Hexagon_26_2>& info);
  void Validate() override;
};

class HexagonSlot_26_2 final : public Component {
 public:
  static void Describe(ClassInfo<HexagonSlot_26_2>& info);
  void Validate() override;

  int Holds() const;
  void UpdateData() { correct = Holds() == ID; }

  int ID = 0;
  bool correct = false;
};

class GearWheel_26_2 final : public Component {
 public:
  static void Describe(ClassInfo<GearWheel_26_2>& info);
  void OnFrame() override;

  bool ColorsReady() const;
  void TryTrigger() { ready = ColorsReady(); }

  std::vector<Ref<HexagonSlot_26_2>> mySlots;
  bool ready = false;
  float speed = 60;
};

class HexController_26_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<HexController_26_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool GameCompleted() const;

 private:
  void SelectPiece();
  void DeselectPiece();
  void SwapPieces();
  void UpdateGears();
  void Finish();

  std::vector<Ref<HexagonSlot_26_2>> slots;
  std::vector<Ref<GearWheel_26_2>> gears;
  Ref<Hexagon_26_2> selectedPiece;
  Ref<Hexagon_26_2> currentPiece;
  bool canClick = true;
  Ref<SceneObject> normalObj, skipObj;
};
