/*
 * Keeps objects placed relative to an anchor in the rectangle of the box above them. Each box
 * remembers in `placedAt` the anchor point it last followed, and FollowAnchor shifts the object by
 * the difference, so its distance from the anchor survives. A change of size, anchor or pivot goes
 * through Reshape, which notes the change and then updates the box and the active objects below
 * it.
 */
#include "engine/widgets/box.h"

#include <map>
#include <utility>

#include "engine/assets/describe.h"
#include "engine/widgets/widgets.h"

namespace {

Anchor AnchorNamed(const std::string& name) {
  static const std::map<std::string, Anchor> kNamed = {
      {"top-left", Anchor::At({0, 1})},    {"top", Anchor::At({0.5f, 1})},        {"top-right", Anchor::At({1, 1})},
      {"left", Anchor::At({0, 0.5f})},     {"center", Anchor::At({0.5f, 0.5f})},  {"right", Anchor::At({1, 0.5f})},
      {"bottom-left", Anchor::At({0, 0})}, {"bottom", Anchor::At({0.5f, 0})},     {"bottom-right", Anchor::At({1, 0})},
      {"stretch", Anchor::Stretch()},      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
      {"stretch-right", {{1, 0}, {1, 1}}}};
  if (const auto found = kNamed.find(name); found != kNamed.end()) return found->second;
  std::vector<std::string> known;
  known.reserve(kNamed.size());
  for (const auto& entry : kNamed) known.push_back(entry.first);
  throw ContentError::Unknown("there is no anchor", name, known);
}

// Passes through children that have no Box, as there may be boxes further down. An inactive child
// is skipped with all below it; OnEnable lets a box catch up later.
void FollowBelow(const SceneObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<SceneObject> child = object.Child(i);
    if (!child || !child->IsActive()) continue;
    if (const Ref<Box> box = child->Get<Box>()) box->FollowAnchor();
    FollowBelow(*child);
  }
}

// All four corners are needed, since a turned rectangle may have its extremes at any of them: a 2
// by 2 square turned by 45 degrees is bounded by about 2.83 each way.
template <class Convert>
Rect BoundsOfCorners(Rect rect, Convert convert) {
  Vec2 low(convert(rect.Min())), high = low;
  for (const Vec2& corner : {rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
    const Vec2 point(convert(corner));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

}  // namespace

void Anchor::ReadFrom(const Value& value, ReadContext& /*context*/) {
  if (value.IsString()) {
    *this = AnchorNamed(value.String());
    return;
  }
  const std::vector<Value>& shares = value.AsList();
  if (shares.size() != 2 && shares.size() != 4) value.Refuse("an anchor's name, or two or four numbers");
  min = {shares[0].Float(), shares[1].Float()};
  // Two numbers make a point, four a range: 0, 0.5, 1, 0.5 equals "stretch-x".
  max = shares.size() == 2 ? min : Vec2(shares[2].Float(), shares[3].Float());
}

REGISTER_CLASS(Box, Component);

void Box::Describe(ClassInfo<Box>& info) {
  info.Field("size", &Box::size).Field("anchor", &Box::anchor).Field("pivot", &Box::pivot);
  // Not for content: a copy needs it, or it would add the anchor to its position a second time.
  info.Field("placedAt", &Box::placedAt);
}

Box& Box::Of(SceneObject& object) {
  if (const Ref<Box> box = object.Get<Box>()) return *box;
  Box& added = *object.Add<Box>();
  added.SetAnchors(Anchor::Stretch());
  return added;
}

void Box::OnEnable() {
  entry.Join(this);
  FollowAnchor();
}

Rect Box::ParentRect() const {
  const Ref<SceneObject> parent = object->Parent();
  const Ref<Box> above = parent ? parent->GetAbove<Box>() : nullptr;
  return above ? above->LocalRect() : Rect{};
}

// Where the anchor is a range, `size` is what is added to that share of the parent: -40 across the
// whole of 800 gives 760.
Vec2 Box::Size() const {
  return anchor.min == anchor.max ? size : size + ParentRect().Size() * (anchor.max - anchor.min);
}

// The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
Rect Box::LocalRect() const {
  const Vec2 full = Size();
  return {-full.x * Pivot().x, -full.y * Pivot().y, full.x, full.y};
}

Rect Box::WorldRect() const {
  return BoundsOfCorners(LocalRect(), [this](Vec2 corner) { return object->ToWorld({corner, 0}); });
}

Rect Box::RectIn(const SceneObject& other) const {
  return BoundsOfCorners(LocalRect(), [&](Vec2 corner) { return other.ToLocal(object->ToWorld({corner, 0})); });
}

// An object scaled to nothing on x or y contains no point, and is ruled out before ToLocal would
// have to undo that scale.
bool Box::Contains(Vec3 worldPoint) const {
  const Vec3 scale = object->WorldScale();
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(object->ToLocal(WithZ(worldPoint, object->Position().z)));
}

// Size() in reverse: 760 wanted across the whole of 800 stores -40.
void Box::SetSize(Vec2 newSize) { SetExtraSize(newSize - ParentRect().Size() * (anchor.max - anchor.min)); }

void Box::SetExtraSize(Vec2 extra) {
  if (std::exchange(size, extra) != extra) Reshape();
}

Vec2 Box::AnchoredPosition() const {
  // After a change of parent `placedAt` still belongs to the old one, so the present anchor point
  // is used.
  return Vec2(object->LocalPosition()) - (HasNewParent() ? AnchorPoint() : placedAt);
}

void Box::SetAnchoredPosition(Vec2 position) {
  // Brings `placedAt` up to date first, as the new position is counted from it.
  if (object->IsActive() || placedUnder) FollowAnchor();
  object->SetLocalPosition({placedAt + position, object->LocalPosition().z});
}

void Box::SetOffsets(Vec2 lower, Vec2 upper) {
  // The size must be set first, because the next line reads it. Offsets of 10 and -20 give an
  // extra size of -30 and, with a pivot of 0.5, a position of -5; in a parent of 100 the box then
  // runs from 10 to 80.
  SetExtraSize(upper - lower);
  SetAnchoredPosition(lower + size * Pivot());
}

void Box::SetAnchors(Anchor anchors) {
  if (std::exchange(anchor, anchors) != anchors) Reshape();
}

void Box::SetPivot(Vec2 share) {
  pivot = Anchor::At(share);
  Reshape();
}

// Within an anchor range the pivot picks the point: a parent from -400 to 400, a range from 0 to 1
// and a pivot of 0.25 give -200.
Vec2 Box::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * (anchor.min + (anchor.max - anchor.min) * Pivot());
}

void Box::FollowAnchor() {
  // If a parent's right edge moves from 400 to 500, a child anchored there at 390 goes to 490 and
  // keeps its margin of 10.
  const Vec2 point = AnchorPoint();
  // Whoever gave the object a new parent has also said where it stands.
  if (point != placedAt && !HasNewParent())
    object->SetLocalPosition(object->LocalPosition() + Vec3(point - placedAt, 0));
  // Recorded even if the object did not move, and only after HasNewParent has been asked, so that
  // the next call compares with this parent.
  placedAt = point;
  placedUnder = object->Parent();
}

void Box::Reshape() {
  Widgets::NoteChange();
  // An inactive object stays where it is; OnEnable follows the anchor later.
  if (!object->IsActive()) return;
  FollowAnchor();
  FollowBelow(*object);
}
