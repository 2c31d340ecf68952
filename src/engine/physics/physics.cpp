/*
 * Keeps the list of live colliders, answers queries on it and reports triggers. Queries filter the
 * list by layer and by a test on each `WorldShape`, then sort what they found. `Step` moves the
 * bodies before it compares the new trigger contacts with those of the step before, so callbacks
 * speak of where things are now. Colliders that are switched off leave the list at once, but their
 * contacts are only marked, for the next report to deal with.
 */
#include "engine/physics/physics.h"

#include <map>

#include "engine/physics/body.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/world_shape.h"

namespace {

using PairKey = std::pair<uint64_t, uint64_t>;
using TriggerCallback = void (Component::*)(Ref<Collider>);

struct Contact {
  Ref<Collider> a, b;
  /// Switched off since the last step, even if it is back by now.
  bool aLeft = false, bLeft = false;

  bool IsBroken() const { return aLeft || bLeft; }
};

struct State {
  std::vector<Collider*> live;
  std::map<PairKey, Contact> contacts, ignored;
};
Static<State> state;

// The smaller number comes first, so colliders 7 and 3 share the key (3, 7) whichever way round
// they are given.
PairKey KeyOf(const Collider& a, const Collider& b) { return std::minmax({a.CreationOrder(), b.CreationOrder()}); }

template <class Test>
std::vector<Ref<Collider>> NearestFirst(LayerMask layers, Test test) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : state.live) {
    if (layers.Has(collider->object->layer) && test(collider->Shape())) found.emplace_back(collider);
  }
  // The list is in creation order and the sort is stable, so equal z keeps that order.
  std::ranges::stable_sort(found, {}, [](Ref<Collider> collider) { return collider->object->Position().z; });
  return found;
}

bool MayMeet(Collider& a, Collider& b) {
  if (a.object == b.object || state.ignored.contains(KeyOf(a, b))) return false;
  const Ref<Body> body = a.AttachedBody();
  // Two colliders without a body may meet; two parts of the same body may not.
  return !body || body != b.AttachedBody();
}

std::map<PairKey, Contact> FindContacts() {
  std::map<PairKey, Contact> found;
  // Without a trigger there is nothing to report, and the comparison of all pairs is saved.
  if (std::ranges::none_of(state.live, &Collider::isTrigger)) return found;
  std::vector<const WorldShape*> shapes;
  for (const Collider* collider : state.live) shapes.push_back(&collider->Shape());
  for (size_t i = 0; i < shapes.size(); ++i) {
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      Collider &a = *state.live[i], &b = *state.live[j];
      // The cheap tests come first, so the exact one runs on few pairs.
      if ((a.isTrigger || b.isTrigger) && shapes[i]->bounds.Overlaps(shapes[j]->bounds) && MayMeet(a, b) &&
          shapes[i]->Overlaps(*shapes[j])) {
        found.emplace(KeyOf(a, b), Contact{&a, &b});
      }
    }
  }
  return found;
}

/// Tells the collider's object, and its body's if that is another.
void Tell(Ref<Collider> collider, Ref<Collider> other, TriggerCallback callback) {
  if (!collider || !collider->IsLive()) return;
  // The list is gathered before any callback runs, as a callback may change the components; each
  // listener is checked again just before its turn.
  std::vector<Ref<Component>> listeners = collider->object->GetAll<Component>();
  if (const Ref<Body> body = collider->AttachedBody(); body && body->object != collider->object) {
    std::ranges::copy(body->object->GetAll<Component>(), std::back_inserter(listeners));
  }
  for (const Ref<Component> listener : listeners) {
    if (!listener || !other || !listener->object->IsActive()) continue;
    Faults::Guard(listener.Pointer(), [&] { ((*listener).*callback)(other); });
  }
}

void ReportTriggers() {
  // The new contacts are in place before the first callback, so a collider switched off by one is
  // marked in them.
  const auto before = std::exchange(state.contacts, FindContacts());
  for (const auto& [key, contact] : before) {
    // A contact broken and made again since the last step is reported as an exit, then as an
    // enter. The side that was switched off hears no exit.
    if (!contact.IsBroken() && state.contacts.contains(key)) continue;
    if (!contact.aLeft) Tell(contact.a, contact.b, &Component::OnTriggerExit);
    if (!contact.bLeft) Tell(contact.b, contact.a, &Component::OnTriggerExit);
  }
  // A callback may switch colliders off, which only marks their contacts.
  for (auto entry = state.contacts.begin(); entry != state.contacts.end();) {
    const Contact& contact = entry->second;
    const auto earlier = before.find(entry->first);
    const bool stays = earlier != before.end() && !earlier->second.IsBroken();
    // Settled before the callbacks. A contact broken before its enter was told is dropped, so no
    // exit follows it; one broken by its own enter callback stays, and its exit comes in the next
    // step.
    const bool neverEntered = !stays && contact.IsBroken();
    if (!contact.IsBroken()) {
      const TriggerCallback callback = stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
      Tell(contact.a, contact.b, callback);
      Tell(contact.b, contact.a, callback);
    }
    entry = neverEntered ? state.contacts.erase(entry) : std::next(entry);
  }
}

}  // namespace

RayHit Physics::HitAt(Vec2 worldPoint, LayerMask layers) {
  const auto hits = AllAt(worldPoint, layers);
  return hits.empty() ? RayHit() : hits.front();
}

std::vector<RayHit> Physics::AllAt(Vec2 worldPoint, LayerMask layers) {
  std::vector<RayHit> hits;
  for (const auto collider :
       NearestFirst(layers, [&](const WorldShape& shape) { return shape.Contains(worldPoint); })) {
    hits.push_back({collider, worldPoint});
  }
  return hits;
}

std::vector<Ref<Collider>> Physics::AllInCircle(Vec2 centre, float radius, LayerMask layers) {
  // The identity matrix keeps the radius in world units. A radius of 0 adds no circle, which
  // leaves the test of the centre alone.
  WorldShape circle(Mat4(1), centre, {});
  circle.AddCircle(radius);
  return NearestFirst(layers,
                      [&](const WorldShape& shape) { return shape.Contains(centre) || shape.Overlaps(circle); });
}

std::vector<RayHit> Physics::CastLine(Vec2 from, Vec2 to, LayerMask layers) {
  std::vector<RayHit> hits;
  for (const auto collider :
       NearestFirst(layers, [&](const WorldShape& shape) { return shape.Cast(from, to).has_value(); })) {
    const float along = collider->Shape().Cast(from, to).value_or(0);
    hits.push_back({collider, Lerp(from, to, along), along * Distance2D(from, to)});
  }
  // Stable again, so hits at the same distance stay in order of z.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<RayHit> Physics::CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers) {
  // The direction's length does not matter, and an infinite `length` is cut to `kFar`.
  return CastLine(from, from + Vec2(Normalized({direction, 0})) * std::min(length, kFar), layers);
}

void Physics::Ignore(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  // Pairs with a collider that is gone are cleared out here, or the map would keep them. `a` and
  // `b` themselves must not be empty.
  std::erase_if(state.ignored, [](const auto& entry) { return !entry.second.a || !entry.second.b; });
  state.ignored.erase(KeyOf(*a, *b));
  if (ignore) state.ignored.emplace(KeyOf(*a, *b), Contact{a, b});
}

bool Physics::Ignores(Ref<Collider> a, Ref<Collider> b) { return state.ignored.contains(KeyOf(*a, *b)); }

const std::vector<Collider*>& Physics::Colliders() { return state.live; }

void Physics::Step() {
  Dynamics::Step();
  ReportTriggers();
}

void Physics::Enlist(Collider& collider) {
  // A collider switched on again returns to its old place: 3 goes between 2 and 4.
  state.live.insert(std::ranges::upper_bound(state.live, collider.CreationOrder(), {}, &Collider::CreationOrder),
                    &collider);
}

void Physics::Delist(Collider& collider) {
  std::erase(state.live, &collider);
  // The mark outlasts a quick return, so the other side still hears that it left.
  for (auto& [key, contact] : state.contacts) {
    contact.aLeft |= contact.a == &collider;
    contact.bLeft |= contact.b == &collider;
  }
}
