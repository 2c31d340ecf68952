// What the player has to read, and what a level still asks them to touch, is not hidden under other things of the
// level: in the view that the level opens with, in the view that each close-up leaves when it closes, in a view that
// the level glides to by itself, and in each close-up. A clue is a picture marked `Clue` in content. A thing that lies
// over another on purpose, as a sack or a mound does, may hide it until the step that moves it is done.
//
// "Hidden" is measured on the drawn pictures, not on their rectangles: the share of a thing's opaque pixels on screen
// over which something drawn later, by the renderer's own order, is opaque too. Pictures are painted for this at a
// quarter of their size, and sprite masks are heeded.
#include <map>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/pictures/picture_source.h"
#include "engine/render/sprite.h"
#include "level/level_test.h"
#include "level/level_views.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/layout_marks.h"
#include "support/walkthroughs.h"

namespace {

/// The share of a thing that may be hidden: an outline's worth.
constexpr float kMostHidden = 0.1f;
/// What is fainter than this neither shows nor hides.
constexpr float kOpaque = 0.5f;
/// Pictures are painted at this share of their size, a quarter of a pixel of the art to each pixel here.
constexpr float kPaintScale = 0.25f;
/// The finest and the coarsest grid that a thing is sampled on, across its larger side.
constexpr float kFinestStep = 0.02f;
constexpr int kMostSamples = 64;

/// The pictures painted so far, for one level's runs.
class Paintings {
 public:
  /// Null where a picture cannot be painted here, as with a film: it is taken to be opaque all over.
  const Bitmap* Of(const Picture& picture) {
    const SharedSource& source = picture.Source();
    auto [at, added] = painted.try_emplace(source);
    if (added && source->kind != PictureSource::Kind::Film) {
      const Vec2 size = glm::max(glm::round(source->size * kPaintScale), Vec2(1));
      try {
        at->second = source->Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
      } catch (const std::exception&) {
        at->second = {};
      }
    }
    return at->second.width > 0 ? &at->second : nullptr;
  }

 private:
  std::map<SharedSource, Bitmap> painted;
};

Rect PlaceOf(const Picture& image, Vec2 pivot, std::optional<Vec2> size) {
  const Vec2 extent = size.value_or(image.Size() / kArtPixelsPerUnit);
  return Rect::Between(-pivot * extent, (1.0f - pivot) * extent);
}

/// How opaque a picture, placed as a sprite places it on `object`, is at a world point.
float OpacityAt(Paintings& paintings, const SceneObject& object, const Picture& image, Rect place, Vec2 point) {
  const Vec2 local(object.ToLocal(Vec3(point, object.Position().z)));
  const Vec2 at = (local - place.Min()) / place.Size();
  if (at.x < 0 || at.y < 0 || at.x >= 1 || at.y >= 1) return 0;
  if (!image) return 1;
  const Bitmap* bitmap = paintings.Of(image);
  if (!bitmap) return 1;
  const int x = std::min(static_cast<int>(at.x * bitmap->width), bitmap->width - 1);
  const int y = std::min(static_cast<int>((1 - at.y) * bitmap->height), bitmap->height - 1);
  return static_cast<float>(bitmap->Row(y)[x] >> 24) / 255;
}

bool MaskShowsAt(Paintings& paintings, const Camera& camera, const Sprite& sprite, Vec2 point) {
  if (sprite.maskInteraction == MaskInteraction::None) return true;
  bool inside = false;
  for (const auto& [serial, mask] : SpriteMask::Live()) {
    if (inside || !camera.layers.Has(mask->object->layer) || !mask->Affects(sprite)) continue;
    inside = OpacityAt(paintings, *mask->object, mask->image, PlaceOf(mask->image, mask->pivot, mask->size), point) >=
             kOpaque;
  }
  return inside == (sprite.maskInteraction == MaskInteraction::VisibleInside);
}

/// A sprite as it is drawn, and where in the order.
struct Drawn {
  const Sprite* sprite;
  size_t rank;
  Rect bounds;
  float alpha;
};

bool ShowsAt(Paintings& paintings, const Camera& camera, const Drawn& drawn, Vec2 point) {
  if (!drawn.bounds.Contains(point)) return false;
  const Sprite& sprite = *drawn.sprite;
  // Mirrored as the sprite mirrors it, with a negative extent.
  const Rect plain = PlaceOf(sprite.image, sprite.pivot, sprite.size);
  const Vec2 mirror(sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1);
  const Rect place = Rect::Between(plain.Min() * mirror, plain.Max() * mirror);
  const float opacity = OpacityAt(paintings, *sprite.object, sprite.image, place, point);
  return opacity * drawn.alpha >= kOpaque && MaskShowsAt(paintings, camera, sprite, point);
}

/// Everything that the level's camera draws of the level, back to front: not the bar, and nothing too faint to see.
std::vector<Drawn> DrawnOfTheLevel(const Camera& camera) {
  std::vector<Drawn> drawn;
  for (Renderer* renderer : Renderer::InDrawOrder(camera)) {
    const auto* sprite = dynamic_cast<const Sprite*>(renderer);
    if (!sprite || (!sprite->image && !sprite->size) || sprite->object->GetAbove<Canvas>()) continue;
    const Look look = sprite->FullLook();
    const float alpha = look.color.a * look.opacity;
    const Rect bounds = sprite->Bounds();
    if (alpha < kOpaque || bounds.width <= 0 || bounds.height <= 0) continue;
    drawn.push_back({sprite, drawn.size(), bounds, alpha});
  }
  return drawn;
}

/// A thing to be kept in view, by the object that all of its pictures lie on or below.
struct Kept {
  Ref<SceneObject> object;
  std::string what;
  /// What a clue is painted on: the pictures of the thing that carries it, drawn before the clue. What comes between
  /// them hides the clue as well, as a dark picture slipped behind a dark sign does.
  Ref<SceneObject> ground;
};

/// The thing that a clue is a mark of: the nearest object above it that takes part in the level.
Ref<SceneObject> CarrierOf(const SceneObject& clue) {
  const Ref<SceneObject> above = clue.Parent();
  if (!above) return {};
  const Ref<InteractableCollection> thing = above->GetAbove<InteractableCollection>();
  return thing ? thing->object : above;
}

/// A needed thing may be one part of a plain group that moves and is drawn as one, as a racer whose body takes the
/// wheel and whose shape is painted on it: what is painted on the group is the thing's own picture. The group is the
/// highest object above the thing that takes no part in the level itself and holds no other thing, short of `within`.
Ref<SceneObject> WholeOf(const Ref<SceneObject>& thing, const SceneObject* within) {
  Ref<SceneObject> whole = thing;
  for (Ref<SceneObject> above = whole->Parent(); above && above.Pointer() != within; above = above->Parent()) {
    if (above->Get<InteractableCollection>() || above->Get<InteractableObject>()) break;
    const auto others = above->GetAllBelow<InteractableCollection>(Hidden::Include);
    if (std::ranges::any_of(
            others, [&](const Ref<InteractableCollection>& other) { return !other->object->IsBelow(*thing); })) {
      break;
    }
    whole = above;
  }
  return whole;
}

/// The clues and the needed things of the view: in the room, or in the open close-up.
std::vector<Kept> KeptIn(const LevelView& view, bool ending) {
  const auto inView = [&](const SceneObject& object) {
    return view.closeup ? object.IsBelow(*view.closeup) : LiesInTheRoom(object);
  };
  std::vector<Kept> kept;
  std::set<const SceneObject*> seen;
  if (!RoomSolved()) {
    for (const Ref<Clue> clue : Scene::FindAll<Clue>()) {
      if (inView(*clue->object) && seen.insert(clue->object).second) {
        kept.push_back({clue->object, "the clue", CarrierOf(*clue->object)});
      }
    }
  }
  const std::set<std::string> needed = StillNeeded(ending);
  for (const Ref<InteractableObject> thing : Scene::FindAll<InteractableObject>()) {
    const auto spot = thing->Get<ZoomZoneClickObject>();
    const bool wanted = needed.contains(thing->GetInteractableName()) || (spot && needed.contains(spot->zoomZoneId));
    const Ref<Collider> area = thing->Get<Collider>();
    if (!wanted || !thing->isActive || !area || !area->IsLive() || !inView(*thing->object)) continue;
    // A zone holds its close-up: what is inside is looked at when it is open.
    if (view.closeup && thing->object == view.closeup) continue;
    if (seen.insert(thing->object).second) kept.push_back({WholeOf(thing->object, view.closeup.Pointer()), "needed"});
  }
  return kept;
}

/// What the steps not yet done wait for, whether or not they can be taken now, and the reactions that they fire.
struct ToDo {
  std::set<std::string> names, reactions;
};

ToDo StillToDo() {
  ToDo toDo;
  for (const Ref<TaskCollection> collection : SingleLevelController::instance->level->taskCollection) {
    if (!collection || collection->isFinished) continue;
    toDo.reactions.insert(collection->reactionID);
    for (const SingleTask& task : collection->tasks) {
      for (const TaskCondition& condition : task.conditions) {
        if (condition.completed) continue;
        toDo.names.insert(condition.interactableNames.begin(), condition.interactableNames.end());
        toDo.reactions.insert(condition.reactionID);
      }
    }
  }
  return toDo;
}

/// A thing that a step still to be done asks the player to tap, use or take may lie over others: that step moves it,
/// opens it or takes it away, as with a sack, a mound or a lid. So may a thing marked `Covering` until the reaction
/// that takes it out of the way. A close-up's spot stays where it is.
bool HidesOnPurpose(const SceneObject& object, const ToDo& toDo) {
  const Ref<Covering> covering = object.GetAbove<Covering>();
  if (covering && toDo.reactions.contains(covering->until)) return true;
  const Ref<InteractableCollection> thing = object.GetAbove<InteractableCollection>();
  if (!thing || thing->object->Get<ZoomZoneClickObject>()) return false;
  for (const Ref<InteractableObject> part : thing->object->GetAll<InteractableObject>()) {
    if (toDo.names.contains(part->GetInteractableName())) return true;
  }
  return false;
}

/// The part of a kept thing hidden by what is drawn over it, and the object that hides the most of it.
struct HiddenShare {
  float share = 0;
  const SceneObject* by = nullptr;
};

HiddenShare HiddenPart(Paintings& paintings, const Camera& camera, const std::vector<Drawn>& drawn, const Kept& kept,
                       const ToDo& toDo, Rect screen) {
  std::vector<const Drawn*> own, ground, over;
  Rect area;
  for (const Drawn& each : drawn) {
    if (!each.sprite->object->IsBelow(*kept.object)) continue;
    area = own.empty()
               ? each.bounds
               : Rect::Between(glm::min(area.Min(), each.bounds.Min()), glm::max(area.Max(), each.bounds.Max()));
    own.push_back(&each);
  }
  if (own.empty()) return {};
  area = Rect::Between(glm::max(area.Min(), screen.Min()), glm::min(area.Max(), screen.Max()));
  if (area.width <= 0 || area.height <= 0) return {};
  for (const Drawn& each : drawn) {
    const SceneObject& object = *each.sprite->object;
    if (object.IsBelow(*kept.object) || !each.bounds.Overlaps(area)) continue;
    if (kept.ground && each.rank < own.front()->rank && object.IsBelow(*kept.ground)) {
      ground.push_back(&each);
    } else if (!HidesOnPurpose(object, toDo)) {
      over.push_back(&each);
    }
  }
  const auto lowestAt = [&](const std::vector<const Drawn*>& pictures, Vec2 point) -> const Drawn* {
    for (const Drawn* picture : pictures) {
      if (ShowsAt(paintings, camera, *picture, point)) return picture;
    }
    return nullptr;
  };
  const float step = std::max(kFinestStep, std::max(area.width, area.height) / kMostSamples);
  int shown = 0, hidden = 0;
  std::map<const SceneObject*, int> hiders;
  for (float y = area.y + step / 2; y < area.Max().y; y += step) {
    for (float x = area.x + step / 2; x < area.Max().x; x += step) {
      const Vec2 point(x, y);
      const Drawn* mine = lowestAt(own, point);
      if (!mine) continue;
      ++shown;
      const Drawn* below = lowestAt(ground, point);
      const size_t from = below ? below->rank : mine->rank;
      // The nearest of the others that shows here, over it or over what it is painted on.
      const Drawn* cover = nullptr;
      for (const Drawn* other : over) {
        if (other->rank > from && ShowsAt(paintings, camera, *other, point)) cover = other;
      }
      if (!cover) continue;
      ++hidden;
      ++hiders[cover->sprite->object];
    }
  }
  if (shown == 0) return {};
  HiddenShare part{static_cast<float>(hidden) / static_cast<float>(shown)};
  for (const auto& [object, count] : hiders) {
    if (!part.by || count > hiders[part.by]) part.by = object;
  }
  return part;
}

/// Each clue or needed thing in the view that is hidden beyond an outline.
std::vector<std::string> HiddenThings(Paintings& paintings, const LevelView& view, bool ending) {
  const Camera& camera = *Camera::Main();
  const Vec2 middle(camera.object->Position());
  const Rect screen = Rect::Around(middle, 2.0f * camera.HalfExtent());
  const std::vector<Drawn> drawn = DrawnOfTheLevel(camera);
  const ToDo toDo = StillToDo();
  std::vector<std::string> faults;
  for (const Kept& kept : KeptIn(view, ending)) {
    const HiddenShare part = HiddenPart(paintings, camera, drawn, kept, toDo, screen);
    if (part.share > kMostHidden) {
      faults.push_back(fmt::format("{} ({}) is {:.0f}% under {}", kept.object->Path(), kept.what, part.share * 100,
                                   part.by->Path()));
    }
  }
  return faults;
}

void CheckViews(const std::string& level, const LevelRun& run) {
  Paintings paintings;
  CheckViews(level, run.play, run.led, run.toTheEnd, true,
             [&](const LevelView& view) { return HiddenThings(paintings, view, run.toTheEnd); });
}

/// A level of its own: a sign's last number under a crate, a note under a sack that a tap moves too little, and
/// painted carts, one behind a post.
class CoveredClueFixtureTest : public LevelTest {
 protected:
  CoveredClueFixtureTest() {
    std::filesystem::copy(std::filesystem::path(kSourceFolder) / "tests/content/covered/10.2",
                          content.Path() / "levels/10.2");
  }
  std::vector<std::string> Hidden(const std::string& view) { return HiddenThings(paintings, {view, {}}, true); }

  Paintings paintings;
};

TEST_F(CoveredClueFixtureTest, AClueIsHiddenByWhatIsDrawnOverItAndByACoverOnlyOnceItsStepIsDone) {
  using testing::ElementsAre;
  using testing::HasSubstr;
  Play("level 10.2");
  // The urn stands behind the sign, the sack and the shutter lie over their clues on purpose until their steps, and the
  // numbers painted on the carts are parts of them: only the post before the barrow hides one.
  const auto cart = HasSubstr("Room/Barrow (needed) is");
  EXPECT_THAT(Hidden("as the level opens"), ElementsAre(HasSubstr("Sign/Look/Face/Clue/Clue3 (the clue) is"), cart));
  EXPECT_THAT(Hidden("as the level opens"), ElementsAre(HasSubstr("under Level/Things/Room/Crate/Look/Before"),
                                                        HasSubstr("under Level/Things/Room/Post")));
  Play("tap Cover \n wait 1");
  EXPECT_THAT(Hidden("once the sack is tapped"),
              ElementsAre(HasSubstr("Sign/Look/Face/Clue/Clue3"), HasSubstr("Note/Look/Clue/Clue0 (the clue)"),
                          HasSubstr("Note/Look/Clue/Clue1 (the clue) is"), cart));
  Play("tap Bell \n wait 1");
  EXPECT_THAT(Hidden("once the bell rings"),
              ElementsAre(HasSubstr("Sign/Look/Face/Clue/Clue3"), HasSubstr("Note/Look/Clue/Clue0"),
                          HasSubstr("Note/Look/Clue/Clue1"), HasSubstr("Slate/Look/Clue/Clue0 (the clue)"),
                          HasSubstr("Slate/Look/Clue/Clue1 (the clue) is"), cart));
}

class CoveredCluesTest : public testing::TestWithParam<std::string> {};

TEST_P(CoveredCluesTest, WhatTheLevelShowsIsNotHiddenByItsOwnThings) {
  CheckViews(GetParam(), ByItsWalkthrough(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, CoveredCluesTest, testing::ValuesIn(LevelNames()), TestNameOfLevel);

/// The hints leave the view elsewhere, and open close-ups in their own order.
class CoveredCluesByHintsTest : public testing::TestWithParam<std::string> {};

TEST_P(CoveredCluesByHintsTest, WhatTheHintsLeadToIsNotHiddenByItsOwnThings) {
  CheckViews(GetParam(), ByTheHints(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, CoveredCluesByHintsTest, testing::ValuesIn(LevelNames()), TestNameOfLevel);

}  // namespace
