/*
 * Lets the player drag cards, snaps matching ones together and ends the puzzle once no glue point
 * is free. A press picks the root of the touched card's group, holding moves that root within
 * limits around the camera, and a release looks for a free point in reach, joins by reparenting
 * and then tests for the end. A group is a branch of the object hierarchy whose root lies directly
 * under "Background". Cards reach the controller through its static instance, so that must be set
 * before a release.
 */
#include "minigames/chapters21_31/chapter24/tarot.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kEndSeconds = 0.35f;
constexpr int kOrderBase = 20, kOrderStride = 5;
constexpr float kDepthStride = 0.01f;

// Returns the text between the second "-" and the third, or to the end without a third:
// "card-2-moon-a" and "card-5-moon" both give "moon". Fewer than two dashes give an empty string,
// which Validate rejects.
std::string SetOf(const std::string& name) {
  const std::size_t first = name.find('-');
  const std::size_t second = first == std::string::npos ? first : name.find('-', first + 1);
  if (second == std::string::npos) return {};
  return name.substr(second + 1, name.find('-', second + 1) - second - 1);
}

bool UnderBackground(const Ref<SceneObject>& card) {
  const Ref<SceneObject> parent = card->Parent();
  return parent && parent->name == "Background";
}
}  // namespace

REGISTER_CLASS(TarotCard_MG, Component);
REGISTER_CLASS(Tarot_MG, MiniGameInputController);

void GluePoint::Describe(ClassInfo<GluePoint>& info) {
  info.Field("pointOffset", &GluePoint::pointOffset)
      .Field("glueSides", &GluePoint::glueSides)
      .Field("cardOrder", &GluePoint::cardOrder);
}

// Also records the card in myTransform, where Drop later finds which card it is joining, so a
// point must pass through here before it goes to Drop.
Vec2 GluePoint::GetGluePointPosition(const Ref<SceneObject>& card) {
  myTransform = card;
  return Vec2(card->Position()) + pointOffset;
}

void TarotCard_MG::Describe(ClassInfo<TarotCard_MG>& info) {
  info.Field("ID", &TarotCard_MG::ID)
      .Field("gluePoints", &TarotCard_MG::gluePoints)
      .Field("cardOffsetUp", &TarotCard_MG::cardOffsetUp)
      .Field("cardOffsetDown", &TarotCard_MG::cardOffsetDown);
}

void TarotCard_MG::OnStart() {
  cardOffsetUp *= Puzzle::Fit();
  cardOffsetDown *= Puzzle::Fit();
  sr = Get<Renderer>();
}

GluePoint* TarotCard_MG::GetGluePointBySide(GlueSides side) {
  const auto found = std::ranges::find(gluePoints, side, &GluePoint::glueSides);
  return found == gluePoints.end() ? nullptr : &*found;
}

// Pairs each free point of the other cards with this card's free point of the opposite side and
// returns the other card's point of the nearest pair, or null if none is within maxGlueDistance.
// Sets are compared later, in Drop.
GluePoint* TarotCard_MG::GetClosestGluePoint() {
  GluePoint* best = nullptr;
  float nearest = INFINITY;
  for (const Ref<TarotCard_MG>& card : Tarot_MG::instance->getCards()) {
    if (card == this) continue;
    for (GluePoint& point : card->gluePoints) {
      GluePoint* own = GetGluePointBySide(GluePoint::GetOppositeSide(point.glueSides));
      if (!own || !point.canBeUsed || !own->canBeUsed) continue;
      const float d = glm::distance(point.GetGluePointPosition(card->object), own->GetGluePointPosition(object));
      if (d <= Tarot_MG::instance->maxGlueDistance && d < nearest) {
        nearest = d;
        best = &point;
      }
    }
  }
  return best;
}

void TarotCard_MG::Release() {
  if (GluePoint* point = GetClosestGluePoint()) {
    Drop(*point, nullptr);
    return;
  }
  // The released card itself had no point in reach, so its group is searched. The first card that
  // has one settles the release: if Drop turns the point down, no further card is tried.
  for (const Ref<TarotCard_MG>& card : Tarot_MG::GetFirstCard(object)->GetAllBelow<TarotCard_MG>(Hidden::Include)) {
    if (GluePoint* point = card->GetClosestGluePoint()) {
      Drop(*point, card);
      return;
    }
  }
}

void TarotCard_MG::Drop(GluePoint& closestPoint, Ref<TarotCard_MG> newCard) {
  const Ref<SceneObject> other = closestPoint.myTransform;
  if (!other || SetOf(object->name) != SetOf(other->name)) return;
  if (closestPoint.cardOrder != object && !CardIsChild(closestPoint.cardOrder)) return;
  const Ref<TarotCard_MG> o = other->Get<TarotCard_MG>();
  closestPoint.canBeUsed = false;
  const GlueSides opposite = GluePoint::GetOppositeSide(closestPoint.glueSides);
  if (!newCard) {
    GluePoint* own = GetGluePointBySide(opposite);
    own->canBeUsed = false;
    object->SetParent(other);
    const Vec3 f = own->glueSides == GlueSides::DOWN ? cardOffsetDown : cardOffsetUp;
    // The offset is the one for this card's joined side. With the other card at (2, 3) and an
    // offset of (0, -1.5), this card lands at (2, 4.5) and keeps its depth.
    object->SetPosition({other->Position().x - f.x, other->Position().y - f.y, object->Position().z});
    if (ID > o->ID) {
      // The higher ID becomes the parent. This card must first move out from under the other one,
      // or hanging the other beneath it would close a loop in the hierarchy.
      object->SetParent(other->Parent());
      other->SetParent(object);
    }
  } else {
    newCard->GetGluePointBySide(opposite)->canBeUsed = false;
    const Ref<SceneObject> n = newCard->object;
    // The joining card is not the root here, so it is put above the dragged card for a moment and
    // moving it carries that card along. Afterwards the dragged card is on top again, with both
    // joined cards directly beneath it.
    n->SetParent(object->Parent());
    object->SetParent(n);
    n->SetParent(other);
    const Vec3 f = closestPoint.glueSides == GlueSides::DOWN ? newCard->cardOffsetUp : newCard->cardOffsetDown;
    n->SetPosition({other->Position().x - f.x, other->Position().y - f.y, n->Position().z});
    object->SetParent(other->Parent());
    n->SetParent(object);
    other->SetParent(object);
  }
  Tarot_MG::instance->SetSpriteOrder(Tarot_MG::GetFirstCard(object)->Get<TarotCard_MG>());
}

void TarotCard_MG::SetSortingOrder(int index) {
  if (sr) sr->order = index;
}

void Tarot_MG::Range::Describe(ClassInfo<Range>& info) { info.Field("from", &Range::from).Field("to", &Range::to); }

void Tarot_MG::Describe(ClassInfo<Tarot_MG>& info) {
  info.Field("maxCoords", &Tarot_MG::maxCoords)
      .Field("maxGlueDistance", &Tarot_MG::maxGlueDistance)
      .Field("cards", &Tarot_MG::cards)
      .Field("normalObj", &Tarot_MG::normalObj)
      .Field("skipObj", &Tarot_MG::skipObj)
      .Field("endPos", &Tarot_MG::endPos)
      .Field("mainPieces", &Tarot_MG::mainPieces);
}

void Tarot_MG::Validate() {
  if (maxCoords.size() != 2) throw ContentError("a dragged card is kept within a range of x and one of y");
  if (mainPieces.size() > 5 || endPos.size() < mainPieces.size())
    throw ContentError("each of at most five main pieces needs its end place");
  for (const Ref<TarotCard_MG>& card : cards) {
    if (SetOf(card->object->name).empty()) throw ContentError("a card's name gives its set after its second \"-\"");
    if (!GetFirstCard(card->object)) throw ContentError("every card lies under \"Background\"");
  }
}

Ref<SceneObject> Tarot_MG::GetFirstCard(Ref<SceneObject> card) {
  while (card && !UnderBackground(card)) card = card->Parent();
  return card;
}

bool Tarot_MG::isChild(const Ref<SceneObject>& card) { return !UnderBackground(card); }

void Tarot_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempCard = hit.Get<TarotCard_MG>();
  if (!tempCard) return;
  BlockAnimation("press");
  Puzzle::React("pressCard");
  if (std::ranges::find(cards, tempCard) != cards.end()) {
    // Dragging a joined card has to move its whole group, so the root replaces it before the start
    // position is stored.
    if (!UnderBackground(hit.Object()))
      if (const Ref<SceneObject> root = GetFirstCard(hit.Object()))
        if (const auto rootCard = root->Get<TarotCard_MG>()) tempCard = rootCard;
    OBJ_START_POS = tempCard->object->Position();
    MOUSE_START_POS = position;
  }
  SetSpriteOrder(tempCard);
}

void Tarot_MG::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempCard) return;
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(MOUSE_START_POS);
  const Vec3 camera = Camera::Main()->object->Position();
  // Worked out from the stored start, not from the last position, so hitting a limit causes no
  // drift. From x 1 with a travel of 3, the camera at 0 and an upper limit of 2.5, the card stops
  // at 2.5.
  Vec3 to = OBJ_START_POS + Vec3(travel.x, travel.y, 0);
  to.x = std::clamp(to.x, camera.x + maxCoords[0].from, camera.x + maxCoords[0].to);
  to.y = std::clamp(to.y, camera.y + maxCoords[1].from, camera.y + maxCoords[1].to);
  tempCard->object->SetPosition(to);
}

void Tarot_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempCard) return;
  SetSpriteOrder(tempCard);
  tempCard->Release();
  CheckFinish();
  Puzzle::React("releaseCard");
  UnblockAnimation("press");
  tempCard = nullptr;
}

// Keeps piecesList as a stack of group roots, topmost last. Cards that have become children drop
// out, and the given card moves to the end without being listed twice.
void Tarot_MG::SetSpriteOrder(Ref<TarotCard_MG> setOnTopPiece) {
  for (auto card = piecesList.rbegin(); card != piecesList.rend();) {
    if (isChild((*card)->object)) {
      // The base of the next reverse iterator is this very element. Erasing returns the element
      // after it, and as a reverse iterator that continues with the one before.
      card = decltype(card)(piecesList.erase(std::next(card).base()));
    } else {
      ++card;
    }
  }
  std::erase(piecesList, setOnTopPiece);
  piecesList.push_back(setOnTopPiece);
  // Each group gets a band of five orders from 20 up: ID 3 in the third group is drawn at 3 + 10 +
  // 20 = 33. IDs from 0 to 4 keep neighbouring groups from interleaving.
  for (int i = 0; i < std::ssize(piecesList); ++i)
    for (const Ref<TarotCard_MG>& card : piecesList[i]->object->GetAllBelow<TarotCard_MG>(Hidden::Include))
      card->SetSortingOrder(card->ID + kOrderStride * i + kOrderBase);
  FixZOffset();
}

void Tarot_MG::FixZOffset() {
  for (int i = 0; i < std::ssize(piecesList); ++i) {
    for (const Ref<TarotCard_MG>& card : piecesList[i]->object->GetAllBelow<TarotCard_MG>(Hidden::Include)) {
      const Vec3 local = card->object->LocalPosition();
      card->object->SetLocalPosition({local.x, local.y, 0});
    }
    // Set after the loop, so it stands even if the loop flattened the root too. The first group
    // gets -0.02, the fourth -0.05.
    const Vec3 local = piecesList[i]->object->LocalPosition();
    piecesList[i]->object->SetLocalPosition({local.x, local.y, -kDepthStride * (i + 2)});
  }
}

void Tarot_MG::CheckFinish() {
  for (const Ref<TarotCard_MG>& card : cards)
    if (std::ranges::any_of(card->gluePoints, &GluePoint::canBeUsed)) return;
  Run(moveCardsToFinalPos());
}

Routine Tarot_MG::moveCardsToFinalPos() {
  BlockAnimation("moveCardsToFinalPos");
  std::vector<Vec3> from;
  for (const Ref<SceneObject>& piece : mainPieces) from.push_back(piece->Position());
  co_await Timed(kEndSeconds, [&](float t) {
    for (std::size_t i = 0; i < mainPieces.size(); ++i) {
      mainPieces[i]->SetPosition(Lerp(from[i], endPos[i]->Position(), t));
      mainPieces[i]->SetLocalScale(Lerp(Vec3(1), Vec3(0.5f), t));
    }
  });
  UnblockAnimation("moveCardsToFinalPos");
  Finish();
}

void Tarot_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish();
}

void Tarot_MG::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
  Finish();
}
