// Level 20.4: a board of octagons with emblems between them. A tap on an octagon moves the three emblems round it one
// place on; a beam is lit when its end lies on an octagon, and the board is solved when every beam is lit.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mini_game_input_controller.h"

class OctagonClick_20_4 final : public Component {
 public:
  static void Describe(ClassInfo<OctagonClick_20_4>& info);
  void Validate() override;
  void SetSprite(bool b) const { pressSprite->SetActive(b); }
  void SetZrak(bool b) const { zrak->SetActive(b); }

  Ref<SceneObject> pressSprite;
  /// The glow.
  Ref<SceneObject> zrak;
  /// The three places round it, in the order in which they pass their emblems on.
  std::vector<Ref<SceneObject>> rotateGroupPos;
};

class Amblem_20_4 final : public Component {
 public:
  struct Laser {
    static void Describe(ClassInfo<Laser>& info);
    Ref<SceneObject> triggerPoint;
    /// The beam, shown while lit.
    Ref<SceneObject> zrak;
  };

  static void Describe(ClassInfo<Amblem_20_4>& info);
  void CheckLaser() const;
  bool allLasersGood() const;
  void TurnOffLasers() const;
  /// The octagons that the beams' ends touch, as often as they touch them.
  std::vector<Ref<OctagonClick_20_4>> getClickList() const;

  float range = 0.3f;
  std::vector<Laser> allLasers;

 private:
  std::vector<Ref<OctagonClick_20_4>> TouchedAt(const Laser& laser) const;
};

class OctagonMinigame_20_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<OctagonMinigame_20_4>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("rays_20_4"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;
  /// Wakes the board; until then it takes no tap.
  void SetCompleted() { completed = true; }

 private:
  void RotateAmblems(Ref<OctagonClick_20_4> amblem);
  Routine RotateAmblemsCor(Ref<Amblem_20_4> amblemOne, Ref<Amblem_20_4> amblemTwo, Ref<Amblem_20_4> amblemThree);
  void CheckGlow() const;
  void CheckFinish();
  void Finish();

  Ref<OctagonClick_20_4> tempOctagonClick;
  std::vector<Ref<OctagonClick_20_4>> clickObjects;
  std::vector<Ref<Amblem_20_4>> allAmblems;
  /// Where the emblems are found at the places.
  LayerMask layerMask;
  Ref<SceneObject> normalAmblems;
  /// Drawn solved, for the skip.
  Ref<SceneObject> finalAmblems;
  bool finished = false;
  bool completed = false;
  float time = 0.18f;
  bool rotation = false;
};
