// Level 17.2: a ring of rune stones round a button, and four tiles about it. A tile turns to show one of its runes;
// the button slides each tile's rune out to the ring, and a stone under it that bears the same rune lights up, or goes
// out if it was lit. The ring snaps to sixteen places when it is let go. All stones lit, the door gives way.
#pragma once

#include "engine/core/layers.h"
#include "engine/core/static.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/turn_loop.h"
#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

/// A stone of the ring. Its collider lies on a layer of its own, behind the ring's.
class ZnakoviKrugCollider_18_2 final : public Component {
 public:
  static void Describe(ClassInfo<ZnakoviKrugCollider_18_2>& info);
  void Validate() override;

  /// Lights it, or puts it out when it is lit.
  void Select();
  void Deselect();
  void ForceSelect();
  bool isSelected() const { return selected; }

  /// Its rune.
  int ID = 0;

 private:
  void Show(bool lit);

  Ref<Renderer> sr;
  bool selected = false;
};

/// The ring. Let go, it settles on the first of its sixteen places within reach.
class ZnakoviKrugRotate_18_2 final : public Component {
 public:
  static void Describe(ClassInfo<ZnakoviKrugRotate_18_2>& info);
  void OnFrame() override;

  void MoveToClosestAngle();
  void SetRotateToClosestPoint(bool b);
  bool AllSelected() const;
  const std::vector<Ref<ZnakoviKrugCollider_18_2>>& Pieces() const { return colliderPieces; }

 private:
  float closestAngle = 0;
  float rotateSpeed = 20;
  float currentAngle = 0;
  bool rotateToClosestPoint = false;
  int currentPosition = 0;
  std::vector<Ref<ZnakoviKrugCollider_18_2>> colliderPieces;
};

/// A tile, which a tap turns to its next rune, or the button in the middle.
class ZnakoviKrugButton_18_2 final : public Component {
 public:
  static void Describe(ClassInfo<ZnakoviKrugButton_18_2>& info);
  void Validate() override;
  void OnFrame() override;

  void PressBtn() const;
  void ReleaseBtn() const;
  void Rotate();
  /// Slides its rune out to the ring and back.
  void CheckPlocica();
  /// The rune that it shows.
  int getAngleID() const { return symbolID.at(angleID); }
  bool isRotating() const { return rotate; }
  bool isMoving() const { return moving; }
  bool IsMain() const { return mainObject; }
  /// The rune of each of its angles.
  const std::vector<int>& Runes() const { return symbolID; }

 private:
  Routine MovePlocice();

  bool rotate = false;
  float rotateSpeed = 15;
  std::vector<float> angles{0, 90, 180, 270};
  int angleID = 0;
  Ref<SceneObject> plocicaIzvlacenje;
  Ref<SceneObject> pressedObject;
  Vec2 animPos{0};
  float time = 0.2f;
  bool moving = false;
  bool mainObject = false;
  std::vector<int> symbolID;
  std::vector<Ref<SceneObject>> symbols;
};

class ZnakoviKrugController_18_2 final : public MiniGameInputController {
 public:
  ZnakoviKrugController_18_2();
  static void Describe(ClassInfo<ZnakoviKrugController_18_2>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override { ReportStarted("keys_17_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The button: every tile slides its rune out, and the stones under them are tried a moment later.
  void CheckPlocice();
  void SelectedPiecesInvoke();
  void CheckFinish();
  void Finish();

  static inline Instance<ZnakoviKrugController_18_2> instance;

 private:
  LayerMask customLayerMask;
  Ref<ZnakoviKrugRotate_18_2> znakoviRotate;
  /// The tiles, one for each of `triggerPoints`; the button is not among them.
  std::vector<Ref<ZnakoviKrugButton_18_2>> znakoviButtons;
  std::vector<Ref<SceneObject>> triggerPoints;
  Ref<ZnakoviKrugRotate_18_2> tempZnakoviKrugRotate;
  Ref<ZnakoviKrugButton_18_2> tempZnakoviKrugButton;
  FingerTurn turn;
  TurnLoop loop;
  bool finished = false;
};
