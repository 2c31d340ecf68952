// Level 19.2: coloured lenses dragged about a slab. One dropped on another joins it and shows their mix; through each
// colour shows what is painted for it alone. Pressing the upper lens of a pair lifts it off again. Nothing is solved.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class Sprite;
class SpriteMask;

class SocivaDrag_19_2 final : public Component {
 public:
  static void Describe(ClassInfo<SocivaDrag_19_2>& info);
  void Validate() override;
  void OnStart() override;

  /// Shows the colour picture at `index` alone, and lets the mask show what is painted for that colour.
  void SetActiveSocivo(int index);
  void TurnAllOff();
  void SetSpriteOrder(int index);
  void SetSocivaSpriteOrder(int index);
  /// Its own colour again; it stays in its pair.
  void ReturnToDefault();

  /// How far it may go left and right (x, y) of the controller, and down and up (x, y).
  Vec2 minMaxX{6, 6};
  Vec2 minMaxY{5, 5};
  /// Where a lens dropped on this one lies, for each mix.
  Ref<SceneObject> purpleMix;
  Ref<SceneObject> orangeMix;
  Ref<SceneObject> greenMix;
  Ref<SocivaDrag_19_2> socivoParent;
  Ref<SocivaDrag_19_2> socivoChild;
  /// The colour pictures by colour; the last is no colour and only takes the order.
  std::vector<Ref<Sprite>> sociva;
  Ref<Sprite> frameSprite;
  Ref<SpriteMask> socivoMask;
  /// Its own colour: 0, 3 or 5.
  int defaultSocivoID = 0;
  bool mixed = false;
};

class SocivaController_19_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<SocivaController_19_2>& info);
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

  void CheckDrop();
  /// Puts the lens on top of the others.
  void SetSpriteOrder(Ref<SocivaDrag_19_2> setOnTopPiece);

 private:
  void Join(Ref<SocivaDrag_19_2> dropped, Ref<SocivaDrag_19_2> lower);

  Held<SocivaDrag_19_2> tempSocivo;
  FingerDrag drag;
  /// Lowest first.
  DrawStack piecesList{70, 3};
};
