// Level 18.2: the lift's round windows, each with its balls behind a lid, traded until each lies in its own place. A
// circle dropped on another trades places with it; a circle tapped is picked out, and a tap on a second trades the two.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/drop_exchange.h"
#include "minigames/framework/mini_game_input_controller.h"

class Collider;
class Sprite;
class SpriteMask;

class KugliceKrug_18_2 final : public Component {
 public:
  static void Describe(ClassInfo<KugliceKrug_18_2>& info);
  void OnStart() override;

  /// Below 5 it lies at rest in its own band of drawing orders; from 5 it is lifted above all the others.
  void SetMySortingOrder(int index);
  void SetKugliceMin();
  void Select();
  void Deselect();
  void OpenPoklopac();
  void GoToFinalPos();

  int sortingStartID = 0;
  int currentID = 0;
  int finalID = 0;
  Ref<SpriteMask> spriteMask;
  Ref<Sprite> kuglice, poklopac, poklopacOpen;
  Ref<SceneObject> finalPos;
  Ref<SceneObject> selectObj;

 private:
  bool IsGroup() const { return spriteMask && kuglice && poklopac && poklopacOpen; }
  void SetGroupOrders(int back, int balls, int lids, int front);

  Ref<Sprite> sprite;
  Ref<Collider> myCollider;
};

class KugliceController_18_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KugliceController_18_2>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("elevator_18_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SwitchPositions(Ref<KugliceKrug_18_2> tempKrug);
  void CheckOnRelease(Ref<KugliceKrug_18_2> tempKrug, Vec3 startPos);
  void CheckFinish();
  void Finish();

 private:
  LayerMask mask;
  std::vector<Ref<KugliceKrug_18_2>> allKuglice;
  Ref<KugliceKrug_18_2> tempKugliceKrug;
  Ref<KugliceKrug_18_2> selected;
  DropExchange<KugliceKrug_18_2> exchange;
  bool finished = false;
};
