// Level 12.4: a balance with weights on its two pans. A weight is swapped with one of the other pan, by a drag onto it
// or by a tap on each; the beam tilts to the heavier pan, its pointer four times as far, until both pans weigh the
// same.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Vaga_12_4;

class Teg_12_4 final : public Component {
 public:
  static void Describe(ClassInfo<Teg_12_4>& info);
  void OnStart() override;
  /// Closing in mid-glide puts it home at once, so that the scale is not left waiting for it.
  void OnDisable() override;

  /// Stops a glide that runs, and glides home.
  void ReturnToStartPos();
  void SetOrder(int order);
  /// Where it stops; the glide is still counted as running until its next glide ends.
  void StopGlide();
  bool IsGliding() const { return static_cast<bool>(tempCor); }
  Vec3 GetStartPos() const { return startPos; }
  void SetStartPos(Vec3 position) { startPos = position; }

  Ref<Vaga_12_4> mainObj;
  bool left = false;
  int weight = 1;

 private:
  Routine MoveToStartPos();

  Vec3 startPos{0};
  RoutineHandle tempCor;
  float lerpValue = 0;
  float time = 0.23f;
};

class Vaga_12_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Vaga_12_4>& info);
  void Validate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();
  bool isSomethingMoving() const;

 private:
  Routine MoveToStartPos(float moveToAngle);
  /// Turns the beam towards the heavier pan, or level, unless it stands so already.
  void TurnBeam(float moveToAngle);
  void SetPans(Vec3 base) const;
  void Lift(Ref<Teg_12_4> teg) const;
  void Choose(Ref<Teg_12_4> teg);
  void Exchange(Ref<Teg_12_4> moved, Ref<Teg_12_4> other);
  bool IsTurning() const { return static_cast<bool>(tempCor); }
  /// Sends `selected` home, if there is one, and forgets it.
  void DropSelected();

  Ref<Teg_12_4> tempTeg, selected, selectedClick;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPostion{0};
  FingerDrag drag;
  Ref<SceneObject> balanceObj;
  std::vector<Ref<SceneObject>> balanceTas;
  Ref<SceneObject> kazaljka;
  Ref<SceneObject> leviTegovi, desniTegovi;
  Ref<SceneObject> skipObj;
  bool finished = false;
  std::vector<Ref<Teg_12_4>> tegovi;
  float range = 0.4f;
  float lerpValue = 0;
  float time = 0.23f;
  float angle = -1;
  RoutineHandle tempCor;
  Quat rotation{1, 0, 0, 0}, currentRot{1, 0, 0, 0};
  /// A turn cut off by closing is made when the scale opens again.
  bool turnOwed = false;
};
