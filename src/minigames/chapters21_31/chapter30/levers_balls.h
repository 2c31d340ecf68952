// Level 30.3: balls in the slots of a board, and a lever that tilts. A ball is dragged into a free slot near it; the
// slot on the lever carries its ball round, so the lever's tilt decides which slots it reaches.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class KuglicePoluga_30_3 final : public Component {
 public:
  static void Describe(ClassInfo<KuglicePoluga_30_3>& info);
  bool isOnFinalSlot() const { return slot == finalSlot; }

  /// A lever, or else a ball.
  bool poluga = false;
  /// For a ball: the slot it rests in, and the one where it must end.
  Ref<SceneObject> slot;
  Ref<SceneObject> finalSlot;
};

class KugliceController_30_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KugliceController_30_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool isOccupied(Ref<SceneObject> slot) const;
  void CheckFinish();
  void Finish();

  /// Where a lever at rest at that angle (0..360) settles: 80, -80 or 0.
  static float SettledAngle(float angle);
  /// A lever turns at most 80 degrees either way.
  static float Limited(float angle);

 private:
  Routine MoveKuglica(Ref<KuglicePoluga_30_3> ball, Vec3 pos);
  Routine ReturnToPos(Ref<KuglicePoluga_30_3> lever);

  /// Every slot; the one on the main lever is at `kLeverSlot`.
  std::vector<Ref<SceneObject>> slots;
  std::vector<Ref<KuglicePoluga_30_3>> allKuglice;
  Ref<KuglicePoluga_30_3> mainPoluga;
  Ref<SceneObject> skipObj;
  Ref<KuglicePoluga_30_3> tempPoluga;
  bool finished = false;
  bool canClick = true;
  /// The lever's own angle and the finger's, at the press.
  FingerTurn turn;
  float distanceFromOthers = 1.7f;
};
