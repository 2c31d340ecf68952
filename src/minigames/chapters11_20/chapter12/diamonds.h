// Level 12.5: three gem tables side by side. On the middle one, gems of its colour are joined one after another into a
// chain; a gem already in it clears it. Two buttons bring the left or the right table to the middle. Every table's
// chain must match its solution, each place read forwards or mirrored.
#pragma once

#include "engine/assets/template.h"
#include "minigames/framework/mini_game_input_controller.h"

class Material;
class Renderer;
class Sprite;

class DiamondPiece_12_5 final : public Component {
 public:
  enum class DiamondColor { Red = 0, Green = 1, Blue = 2 };

  static void Describe(ClassInfo<DiamondPiece_12_5>& info);
  void OnStart() override;

  /// Its own sprite shows while it is in the chain.
  void SetLinked(bool linked);

  bool left = false;
  DiamondColor diamondColor = DiamondColor::Red;

 private:
  Ref<Sprite> look;
};

/// A button that brings the left table (`left`) or the right one to the middle.
class DiamondRotateTable_12_5 final : public Component {
 public:
  static void Describe(ClassInfo<DiamondRotateTable_12_5>& info);

  bool left = false;
};

class DiamondTablesController_12_5;

class DiamondTable_12_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DiamondTable_12_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

  void CheckFinish();
  void ClearPattern();
  /// The table's own sprite at `index`, its gems above it and its lines above them.
  void SetSpriteOrder(int index);
  bool isFinished() const { return finished; }
  int GetSpriteOrder() const;

  std::vector<Ref<DiamondPiece_12_5>> patternList;
  Ref<SceneObject> solutionHolder;
  Ref<SceneObject> lineHolder;

 private:
  Ref<DiamondTablesController_12_5> Tables() const;

  DiamondPiece_12_5::DiamondColor diamondsColor = DiamondPiece_12_5::DiamondColor::Red;
  Ref<Material> lineMaterial;
  std::vector<Ref<Renderer>> sprites;
  Ref<Sprite> tableSprite;
  std::vector<Ref<DiamondPiece_12_5>> finalPattern;
  Template linePrefab;
  Ref<DiamondPiece_12_5> tempDiamondPiece;
  bool finished = false;
};

class DiamondTablesController_12_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DiamondTablesController_12_5>& info);
  void Validate() override;
  void OnStart() override;
  /// Closing, winning or leaving in mid-switch would leave the zone unable to close: the switch is called off.
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();
  /// By place: 0 left, 1 middle, 2 right.
  const std::vector<Ref<DiamondTable_12_5>>& Slots() const { return tables; }

 private:
  Routine ChangeTables(Ref<DiamondTable_12_5> one, Ref<DiamondTable_12_5> two, bool left);

  std::vector<Ref<DiamondTable_12_5>> tables;
  Ref<DiamondRotateTable_12_5> tempDiamondRotateTable;
  RoutineHandle tempCor;
  bool finished = false;
  float lerpValue = 0;
  float time = 0.18f;
};
