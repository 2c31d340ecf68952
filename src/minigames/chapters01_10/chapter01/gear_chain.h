// The gear chain of level 1.4: loose gears go onto pegs until the driving gear reaches every one of them.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class MinigameObject;

/// A gear, with a circle collider and a sprite. Its first child is its shadow.
class Zupcanik1_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Zupcanik1_4>& info);

  /// Its radius in the world.
  float GetRange() const;
  void SetSpriteOrder(int index);
  void HintDonePos() { object->SetPosition(hintFinishPos->Position()); }

  /// The driving gear, which never leaves its place.
  bool mainZupcanik = false;

 private:
  /// Its place in the solution.
  Ref<SceneObject> hintFinishPos;
};

class ZupcanikController1_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ZupcanikController1_4>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Sets the chain turning.
  void SetGoldBarsActive();

 private:
  using Gear = Ref<Zupcanik1_4>;

  bool HoldsLooseGear() const { return !finished && tempZupcanik && !tempZupcanik->mainZupcanik; }
  void MoveRings() const;
  void Drop(Gear zupcanik, Vec3 returnPos);
  bool TrySwap(Gear dropped, Gear other, Vec3 returnPos);
  /// The colliders on the gears' layer that reach into the circle, but for those of the gears given.
  std::vector<Ref<Collider>> GearsIn(Vec2 centre, float radius, Gear ignored = {}, Gear alsoIgnored = {}) const;
  void CheckSoon();
  void CheckFinish();
  void Finish();

  /// The layers of the pegs and of the gears.
  LayerMask layerMask, otherMask;
  /// The loose gears.
  std::vector<Gear> zupcanici;
  /// The chain. Content gives the driving gear; every check rebuilds the rest.
  std::vector<Gear> movingZupcanici;
  /// Joins the chain at the finish.
  Gear goldenZupcanik;
  /// Degrees a frame.
  Vec3 rotateSpeed{0, 0, 1};

  Held<Zupcanik1_4> tempZupcanik;
  FingerDrag drag;
  /// Where the last gear was dropped. The check comes a moment later, when the zone may be closing and it is no longer
  /// the current one.
  Ref<MinigameObject> droppedIn;
  bool goldBars = false;
  bool finished = false;
};
