/*
 * Starts, ticks and destroys the components of the scene, and changes scenes at the end of a step.
 * Enabled components are enlisted for their start and for the ticks they want. Destruction has two
 * stages: the ending ones are told and retired at once, so that references to them read empty, but
 * their memory stays in `state.destroyed` until `EndStep` or `Close` clears it. Callbacks run
 * inside `Faults::Guard`, so one that throws an exception does not keep the others from running.
 */
#include "engine/core/scene.h"

#include <optional>

#include "engine/assets/tree_builder.h"

namespace {

struct TickList {
  std::vector<Component*> inEnableOrder;  // With gaps where one was disabled.
  bool hasGaps = false;
};

struct Doomed {
  Ref<Entity> entity;
  double at;
};

struct State {
  std::unique_ptr<SceneObject> top;
  std::string name;
  std::optional<std::string> next;
  bool quitting = false;
  std::vector<Ref<Component>> pendingStarts;
  TickList ticks[3];
  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Entity>> destroyed;
};
Static<State> state;

// Compares from the last name upwards, so "Room/Door" fits at any depth. With "/Room/Door" the
// leading slash also demands that `Room` has no parent.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.name == path;
  if (object.name != path.substr(slash + 1)) return false;
  return slash == 0 ? !object.Parent() : object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

template <class Predicate>
std::vector<Ref<SceneObject>> Those(std::vector<Ref<SceneObject>> objects, Predicate wanted) {
  std::erase_if(objects, [&](Ref<SceneObject> object) { return !wanted(*object); });
  return objects;
}

}  // namespace

void Scene::Load(std::string name) { state.next = std::move(name); }

const std::string& Scene::Name() { return state.name; }

void Scene::Quit() { state.quitting = true; }

bool Scene::WantsToQuit() { return state.quitting; }

SceneObject& Scene::Top() {
  if (!state.top) {
    state.top = std::make_unique<SceneObject>();
    state.top->activeInScene = true;
  }
  return *state.top;
}

Ref<SceneObject> Scene::Find(std::string_view nameOrPath) {
  const auto found = FindEvery(nameOrPath);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> Scene::FindEvery(std::string_view nameOrPath, Hidden hidden) {
  return Those(Top().Tree(hidden),
               [&](const SceneObject& object) { return object.parent && PathEndsWith(object, nameOrPath); });
}

void Scene::DestroyLooseCopies() {
  DestroyTogether(Those(Top().Children(), [](const SceneObject& object) { return object.spawned && !object.kept; }));
}

void Scene::Enlist(Component& component) {
  if (!component.wasStarted) state.pendingStarts.emplace_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.wantsTick[tick]) continue;
    // Remembered so that `Delist` can clear the entry without a search.
    component.tickPlace[tick] = state.ticks[tick].inEnableOrder.size();
    state.ticks[tick].inEnableOrder.push_back(&component);
  }
}

void Scene::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.wantsTick[tick]) continue;
    // A gap instead of an erasure, since `RunTick` may be going through this very list and the
    // other places must not shift.
    state.ticks[tick].inEnableOrder[component.tickPlace[tick]] = nullptr;
    state.ticks[tick].hasGaps = true;
  }
}

void Scene::RunStarts() {
  // By index: what a start enables starts in this pass too.
  for (size_t i = 0; i < state.pendingStarts.size(); ++i) {
    Component* component = state.pendingStarts[i].Pointer();
    // `live` is asked first: a component disabled before its start stays unstarted and is queued
    // again when next enlisted. One that was queued twice starts only once.
    if (!component || !component->live || std::exchange(component->wasStarted, true)) continue;
    Faults::Guard(component, [&] { component->OnStart(); });
  }
  state.pendingStarts.clear();
}

void Scene::RunTick(Component::Tick tick, void (Component::*callback)()) {
  auto& list = state.ticks[tick].inEnableOrder;
  if (std::exchange(state.ticks[tick].hasGaps, false)) {
    std::erase(list, nullptr);
    // Places move up when gaps close: in a list of A, gap, C, the last goes from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->tickPlace[tick] = i;
  }
  // The count is taken beforehand, so what is enabled during the pass first ticks in the next one.
  // Access is by index because the list may grow and move meanwhile.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component && component->wasStarted) Faults::Guard(component, [&] { (component->*callback)(); });
  }
}

void Scene::Doom(Ref<Entity> objectOrComponent, double seconds) {
  state.doomed.push_back({objectOrComponent, Clock::Now() + seconds - kTimeSlack});
}

void Scene::TellOfEnd(Component& component) {
  // Marked before the callback, so an `OnDestroy` that destroys its own component again is not
  // called twice.
  if (std::exchange(component.toldOfEnd, true)) return;
  component.Refresh();
  if (component.wasCreated) Faults::Guard(&component, [&] { component.OnDestroy(); });
}

// Works in three passes, so that every object is marked as dying before any `OnDestroy` runs, and
// none is retired until all have been told. An `OnDestroy` can thus still follow references to
// others in the group. Empty references and objects already dying are skipped.
void Scene::DestroyTogether(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<SceneObject*> ending;
  for (const Ref<SceneObject> object : objects) {
    if (!object || std::exchange(object->dying, true)) continue;
    ending.push_back(object.Pointer());
    object->RefreshActivity();
  }
  for (SceneObject* object : ending) {
    for (const Ref<Component> component : object->GetAllBelow<Component>(Hidden::Include)) {
      // An earlier `OnDestroy` may have removed this one.
      if (component) TellOfEnd(*component);
    }
  }
  for (SceneObject* object : ending) {
    object->RetireTree();
    state.destroyed.push_back(object->Detach());
  }
}

void Scene::RemoveComponent(Component& component) {
  TellOfEnd(component);
  component.StopAllRoutines();
  component.Retire();
  auto& components = component.object->components;
  // Looked up only after `OnDestroy` has run, as that may change the list.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  state.destroyed.push_back(std::move(*place));
  components.erase(place);
  ++SceneObject::treeVersion;
}

void Scene::EndStep() {
  for (size_t i = 0; i < state.doomed.size(); ++i) {
    // A copy, because destroying may doom something else and move the list.
    const Doomed doomed = state.doomed[i];
    if (doomed.at > Clock::Now()) continue;
    if (const auto component = doomed.entity.As<Component>()) RemoveComponent(*component);
    if (const auto object = doomed.entity.As<SceneObject>()) object->DestroyNow();
  }
  // Entries leave once their entity is gone, even if their time has not come.
  std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.entity; });

  // Emptied first, so a `Load` called while the old scene ends or the new one is built is kept for
  // the next step.
  if (const auto next = std::exchange(state.next, std::nullopt)) {
    DestroyTogether(Those(Top().Children(), [](const SceneObject& object) { return !object.kept; }));
    state.name = *next;
    Faults::Guard(nullptr, [&] { TreeBuilder::LoadScene("scenes/" + *next); });
  }
  state.destroyed.clear();
}

void Scene::TellAll(const std::function<void(Component&)>& callback) {
  for (const Ref<Component> component : FindAll<Component>()) {
    // Checked again for each one, since an earlier callback may have destroyed it.
    if (component && component->wasCreated) Faults::Guard(component.Pointer(), [&] { callback(*component); });
  }
}

void Scene::Close() {
  TellAll([](Component& component) { component.OnQuit(); });
  // What was put into the scene after its load goes first, while the managers still exist.
  DestroyTogether(Those(Top().Tree(), [](const SceneObject& object) { return object.spawned && !object.kept; }));
  // Takes the rest, including the kept objects that a scene change spares.
  DestroyTogether(Top().Children());
  state.destroyed.clear();
}
