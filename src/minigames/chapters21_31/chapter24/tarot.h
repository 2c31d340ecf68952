// Tarot cards in pieces: a card dragged so that a free glue point of its group lies near a free point of the other edge
// on a card of its set snaps on and stays joined, and the group moves as one. Once every point is used, the main
// pieces glide to their places at half size. A card's set is the third part of its name, split at "-".
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Renderer;
class TarotCard_MG;

enum class GlueSides { UP = 0, DOWN = 1 };

struct GluePoint {
  static void Describe(ClassInfo<GluePoint>& info);
  static GlueSides GetOppositeSide(GlueSides side) { return side == GlueSides::UP ? GlueSides::DOWN : GlueSides::UP; }
  Vec2 GetGluePointPosition(const Ref<SceneObject>& card);

  Vec2 pointOffset{0};
  GlueSides glueSides = GlueSides::UP;
  Ref<SceneObject> cardOrder;
  bool canBeUsed = true;
  Ref<SceneObject> myTransform;
};

class TarotCard_MG final : public Component {
 public:
  static void Describe(ClassInfo<TarotCard_MG>& info);
  void OnStart() override;

  GluePoint* GetGluePointBySide(GlueSides side);
  GluePoint* GetClosestGluePoint();
  void Release();
  void Drop(GluePoint& closestPoint, Ref<TarotCard_MG> newCard);
  bool CardIsChild(const Ref<SceneObject>& card) const { return card && card->Parent() == object; }
  void SetSortingOrder(int index);

  int ID = 0;
  std::vector<GluePoint> gluePoints;
  Vec3 cardOffsetUp{0}, cardOffsetDown{0};

 private:
  Ref<Renderer> sr;
};

class Tarot_MG final : public MiniGameInputController {
 public:
  struct Range {
    static void Describe(ClassInfo<Range>& info);
    float from = 0, to = 0;
  };

  static void Describe(ClassInfo<Tarot_MG>& info);
  void OnCreate() override { instance = Ref<Tarot_MG>(this); }
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SetSpriteOrder(Ref<TarotCard_MG> setOnTopPiece);
  void FixZOffset();
  void CheckFinish();
  void Finish();
  const std::vector<Ref<TarotCard_MG>>& getCards() const { return cards; }

  /// The root of an object's group: the ancestor whose parent is "Background".
  static Ref<SceneObject> GetFirstCard(Ref<SceneObject> card);
  static bool isChild(const Ref<SceneObject>& card);

  static inline Ref<Tarot_MG> instance;

  std::vector<Range> maxCoords;
  float maxGlueDistance = 0.5f;
  std::vector<Ref<TarotCard_MG>> cards;
  Ref<SceneObject> normalObj, skipObj;
  std::vector<Ref<SceneObject>> endPos;
  std::vector<Ref<SceneObject>> mainPieces;

 private:
  Routine moveCardsToFinalPos();

  Vec3 OBJ_START_POS{0};
  Vec3 MOUSE_START_POS{0};
  bool finished = false;
  Ref<TarotCard_MG> tempCard;
  std::vector<Ref<TarotCard_MG>> piecesList;
};
