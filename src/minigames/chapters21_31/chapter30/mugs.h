// Level 30.4: the regulars' mugs on the shelf. A tap turns a mug round; a mug dragged along the shelf onto another
// trades places with it. The shelf is tidy when every mug stands on its own place with its back to the room.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

class KriglePiece_30_4 final : public Component {
 public:
  static void Describe(ClassInfo<KriglePiece_30_4>& info);
  void Validate() override;
  void OnStart() override;

  /// The mug's sides at `index`, its shadow just below them.
  void SetSpriteOrder(int index);
  /// Turns the mug round.
  void SwitchSprites();

  Ref<Renderer> symbolSprite, backSprite, senka;
  bool symbolSideUp = false;
  /// The place that the mug stands on; two mugs that trade places trade their numbers too.
  int ID = 0;

 private:
  void ShowSide();
};

class KrigleController_30_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KrigleController_30_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();

 private:
  Routine ReturnToPos(Ref<KriglePiece_30_4> mug, Vec3 pos);

  /// The mug at index i belongs on place i.
  std::vector<Ref<KriglePiece_30_4>> allKrigle;
  /// The shelf in play, and the tidy shelf that a skip shows in its place.
  Ref<SceneObject> normalObj, skipObj;
  Ref<KriglePiece_30_4> tempKrigla;
  /// Where the dragged mug goes when it is let go; each trade moves it.
  Vec3 returnPos{0};
  Vec3 clampedPostion{0};
  FingerDrag drag;
  bool finished = false;
  /// Off while a mug slides into place.
  bool canMove = true;
};
