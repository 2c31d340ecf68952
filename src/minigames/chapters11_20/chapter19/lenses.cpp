/*
 * Lets the player drag lenses about and joins two of them into a mix. A press takes hold of a lens
 * and splits its pair if it is the upper one, holding moves it within its own limits, and a
 * release looks for a lens close by to join. A pair lives in the mixed flags, the socivoParent and
 * socivoChild links and the scene parent, which have to change together. When the colours have a
 * mix, the lower lens shows it and the upper one shows no colour.
 */
#include "minigames/chapters11_20/chapter19/lenses.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kJoinReach = 0.7f;

struct Mix {
  int a, b, colour;
  Ref<SceneObject> SocivaDrag_19_2::*anchor;
};
/// Colours 0, 3 and 5 are the lenses' own; these are what two of them make, in either order.
constexpr Mix kMixes[] = {
    {0, 3, 1, &SocivaDrag_19_2::purpleMix},
    {0, 5, 2, &SocivaDrag_19_2::orangeMix},
    {3, 5, 4, &SocivaDrag_19_2::greenMix},
};
}  // namespace

REGISTER_CLASS(SocivaDrag_19_2, Component);
REGISTER_CLASS(SocivaController_19_2, MiniGameInputController);

void SocivaDrag_19_2::Describe(ClassInfo<SocivaDrag_19_2>& info) {
  info.Field("minMaxX", &SocivaDrag_19_2::minMaxX)
      .Field("minMaxY", &SocivaDrag_19_2::minMaxY)
      .Field("purpleMix", &SocivaDrag_19_2::purpleMix)
      .Field("orangeMix", &SocivaDrag_19_2::orangeMix)
      .Field("greenMix", &SocivaDrag_19_2::greenMix)
      .Field("sociva", &SocivaDrag_19_2::sociva)
      .Field("socivoMask", &SocivaDrag_19_2::socivoMask)
      .Field("defaultSocivoID", &SocivaDrag_19_2::defaultSocivoID)
      .Field("mixed", &SocivaDrag_19_2::mixed);
  info.Operation("ReturnToDefault", &SocivaDrag_19_2::ReturnToDefault);
}

void SocivaDrag_19_2::Validate() {
  if (sociva.size() < 2) throw ContentError("a lens needs its colour pictures and one more");
  if (!socivoMask) throw ContentError("a lens needs its mask");
  if (defaultSocivoID < 0 || defaultSocivoID >= std::ssize(sociva) - 1)
    throw ContentError("a lens's own colour must be one of its pictures");
}

void SocivaDrag_19_2::OnStart() { frameSprite = Get<Sprite>(); }

void SocivaDrag_19_2::SetActiveSocivo(int index) {
  for (int i = 0; i + 1 < std::ssize(sociva); ++i) sociva[i]->object->SetActive(i == index);
  // Each colour gives the mask its own band of orders, 21 to 23 for colour 0 and 24 to 26 for
  // colour 1, so no two bands overlap.
  socivoMask->frontOrder = 3 * index + 23;
  socivoMask->backOrder = 3 * index + 21;
  socivoMask->object->SetActive(true);
}

void SocivaDrag_19_2::TurnAllOff() {
  for (int i = 0; i + 1 < std::ssize(sociva); ++i) sociva[i]->object->SetActive(false);
  socivoMask->object->SetActive(false);
}

void SocivaDrag_19_2::SetSpriteOrder(int index) {
  if (frameSprite) frameSprite->order = index;
  SetSocivaSpriteOrder(index - 1);
}

void SocivaDrag_19_2::SetSocivaSpriteOrder(int index) {
  for (const Ref<Sprite> picture : sociva) picture->order = index;
}

void SocivaDrag_19_2::ReturnToDefault() {
  SetActiveSocivo(defaultSocivoID);
  mixed = false;
}

void SocivaController_19_2::Describe(ClassInfo<SocivaController_19_2>& /*info*/) {}

void SocivaController_19_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!tempSocivo.Take(hit, *this)) return;
  const Ref<SocivaDrag_19_2> lens = tempSocivo;
  // Only the upper lens of a pair has a parent. Lifting it clears both mixed flags, so either lens
  // can join again; pressing the lower one leaves the pair whole.
  if (const Ref<SocivaDrag_19_2> lower = lens->socivoParent) {
    lens->ReturnToDefault();
    lower->ReturnToDefault();
    lens->object->SetParent(object);
    lower->socivoChild = nullptr;
    lens->socivoParent = nullptr;
  }
  SetSpriteOrder(lens);
  // The upper lens is raised after the lower one, or it would end up beneath it.
  if (lens->socivoChild) SetSpriteOrder(lens->socivoChild);
  drag.Begin(lens->object, position);
  Puzzle::React("socivoPress");
}

void SocivaController_19_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!tempSocivo) return;
  // The limits are stored as distances, so the left and lower ones are negated: {6, 6} and {5, 5}
  // give -6 to 6 and -5 to 5.
  const DragBox box{-tempSocivo->minMaxX.x, tempSocivo->minMaxX.y, -tempSocivo->minMaxY.x, tempSocivo->minMaxY.y};
  drag.Follow(position, box, object->Position());
}

void SocivaController_19_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!tempSocivo) return;
  Puzzle::React("socivoRelease");
  // CheckDrop reads the held lens, so it has to run before LetGo.
  CheckDrop();
  tempSocivo.LetGo();
  UnblockAnimation("press");
}

void SocivaController_19_2::CheckDrop() {
  const Ref<SocivaDrag_19_2> dropped = tempSocivo;
  // A pair is never laid on a third lens.
  if (dropped->mixed) return;
  for (const Ref<Collider> collider : Physics::AllInCircle(dropped->object->Position(), kJoinReach * Puzzle::Fit())) {
    const Ref<SocivaDrag_19_2> lens = collider->Get<SocivaDrag_19_2>();
    if (!lens) continue;
    // The first other lens found decides: a paired one ends the search, even if a single one is
    // also in reach.
    if (lens->mixed) return;
    if (lens == dropped) continue;
    return Join(dropped, lens);
  }
}

void SocivaController_19_2::Join(Ref<SocivaDrag_19_2> dropped, Ref<SocivaDrag_19_2> lower) {
  dropped->mixed = lower->mixed = true;
  dropped->object->SetParent(lower->object);
  dropped->socivoParent = lower;
  lower->socivoChild = dropped;
  SetSpriteOrder(lower);
  SetSpriteOrder(dropped);
  // Sorting the two colours lets one row serve both orders: 5 dropped on 0 gives low 0 and high 5,
  // hence colour 2 at the lower lens's orangeMix. Two of the same colour match no row and stay
  // joined with their own pictures.
  const auto [low, high] = std::minmax(dropped->defaultSocivoID, lower->defaultSocivoID);
  for (const Mix& mix : kMixes) {
    if (mix.a != low || mix.b != high) continue;
    if (const Ref<SceneObject> anchor = (*lower).*mix.anchor) dropped->object->SetPosition(anchor->Position());
    lower->SetActiveSocivo(mix.colour);
    dropped->TurnAllOff();
    return;
  }
}

void SocivaController_19_2::SetSpriteOrder(Ref<SocivaDrag_19_2> setOnTopPiece) {
  piecesList.Raise(setOnTopPiece->object);
  const auto& pieces = piecesList.Pieces();
  // Steps of three keep a lens's two layers clear of its neighbours: the third from the bottom has
  // its frame at 76 and its pictures at 75.
  for (int i = 0; i < std::ssize(pieces); ++i) pieces[i]->Get<SocivaDrag_19_2>()->SetSpriteOrder(70 + 3 * i);
}
