// Level 19.1: a metallophone whose bars are struck in one order. A wrong bar empties what was struck so far.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/tap_sequence.h"

class MetalofonClick_19_1 final : public Component {
 public:
  static void Describe(ClassInfo<MetalofonClick_19_1>& info);

  /// The bar's number, from 1.
  int ID = 1;
};

class MetalofonController_19_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MetalofonController_19_1>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// One strike of a bar, right or wrong.
  void CheckCombinationAndAdd(int id);
  void Finish();
  void BackToIdle();

 private:
  Held<MetalofonClick_19_1> tempMetalofonClick;
  /// The bars in the order to strike, and how many of them were struck right so far.
  TapSequence finalCombination{1, 4, 2, 3, 5};
  bool finished = false;
  Ref<SceneObject> udaraljka;
  /// Where the mallet stands over each bar, by bar number from 1.
  std::vector<Ref<SceneObject>> positions;
};
