/*
 * Keeps the tree that the scene is made of: a parent owns its children and components, while the
 * pointer back up is a plain one. A new parent or a flipped switch leads to RefreshActivity, which
 * settles the flags of the whole subtree before it runs a callback. Placement is stored relative
 * to the parent; world values are worked out on demand, and the world matrix is cached until
 * MarkMoved flags it as stale. Copying and destroying are handed to TreeBuilder and Scene.
 */
#include "engine/core/scene_object.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"

REGISTER_CLASS(SceneObject, Entity);

void SceneObject::Describe(ClassInfo<SceneObject>& info) { info.Operation("SetActive", &SceneObject::SetActive); }

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = (parent ? *parent : Scene::Top()).AddChild(std::make_unique<SceneObject>());
  object.name = std::move(name);
  object.RefreshActivity();
  return &object;
}

std::string SceneObject::Path() const {
  // A nameless parent ends the path, so the top object adds no leading "/".
  return Parent() && !Parent()->name.empty() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(parent && parent->activeInScene, affected);
  RunActivityCallbacks(affected);
}

// Two loops, so that the whole batch has been through Create before the first Refresh.
void SceneObject::RunActivityCallbacks(const std::vector<Component*>& affected) {
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
  const bool active = parentActive && activeSelf && !building && !dying;
  // Stops at an object whose state stays the same, as nothing below it can change either. If a
  // parent is hidden, a child that was already switched off is left alone with its whole subtree.
  if (active == activeInScene) return;
  activeInScene = active;
  ++treeVersion;
  for (const auto& component : components) {
    // Routines end here, before RefreshActivity gets to the callbacks.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(active, affected);
}

void SceneObject::Destroy(double seconds) { Scene::Doom(this, seconds); }

void SceneObject::DestroyNow() { Scene::DestroyTogether({this}); }

void SceneObject::RetireTree() {
  Retire();
  for (const auto& component : components) component->Retire();
  for (const auto& child : children) child->RetireTree();
}

Ref<SceneObject> SceneObject::Copy(Ref<SceneObject> newParent) const {
  return TreeBuilder::Wake(TreeBuilder::Copy(*this, newParent));
}

Ref<SceneObject> SceneObject::CopyAt(Vec3 worldPosition, float worldAngle, Ref<SceneObject> newParent) const {
  SceneObject& copy = TreeBuilder::Copy(*this, newParent);
  copy.SetPosition(worldPosition);
  copy.SetAngle(worldAngle);
  return TreeBuilder::Wake(copy);
}

void SceneObject::KeepAcrossScenes() {
  if (Parent()) return parent->KeepAcrossScenes();
  kept = true;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  ++treeVersion;
  child->parent = this;
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner, so dropping it destroys the object. Neither
// activity nor the cached matrix is touched; that is left to the caller.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  ++treeVersion;
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  SceneObject& target = newParent ? *newParent : Scene::Top();
  if (&target == parent || dying || !Exists()) return;
  // IsBelow also holds for the object itself. The test must come before Detach: a tree hung below
  // itself would own itself and be cut off from the scene.
  if (target.IsBelow(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Read while the old parent is still in place; after the move the same calls would give other
  // values.
  const Vec3 worldPosition = Position(), worldAngles = Angles(), worldScale = WorldScale();
  target.AddChild(Detach());
  if (keep == Keep::World) {
    SetPosition(worldPosition);
    SetAngles(worldAngles);
    const Vec3 parentScale = target.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's scale is 0 no
      // local value could restore it, so the old one stays.
      if (parentScale[axis] != 0) scale[axis] = worldScale[axis] / parentScale[axis];
    }
    MarkMoved();
  }
  // Comes last, so that callbacks already see the final parent and placement.
  RefreshActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> all;
  all.reserve(children.size());
  for (const auto& child : children) all.emplace_back(child.get());
  return all;
}

// Matches one name per level and backtracks: if the first child called "Board" has no "Lid", the
// search for "Board/Lid" goes on with the next child of that name.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

std::vector<Ref<SceneObject>> SceneObject::Tree(Hidden hidden) const {
  std::vector<Ref<SceneObject>> all;
  const auto visit = [&](const auto& self, const SceneObject& object) -> void {
    // Returning here leaves out the whole subtree, which loses nothing: below an inactive object
    // nothing is active.
    if (!object.Exists() || (hidden == Hidden::Skip && !object.activeInScene)) return;
    all.push_back(Ref<SceneObject>::FromIdentity(object.Identity()));
    for (const auto& child : object.children) self(self, *child);
  };
  visit(visit, *this);
  return all;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject* const home = parent;
  if (!home) return;
  auto self = Detach();
  parent = home;
  // The object is already out of the list when the index is clamped. With three siblings two
  // remain, so index 5 becomes 2, the end. The parent is the same as before, so the world matrix
  // stays valid.
  home->children.insert(home->children.begin() + Clamp(index, 0, home->ChildCount()), std::move(self));
}

Ref<Component> SceneObject::Add(std::unique_ptr<Component> component) {
  if (!Exists()) ThrowEmptyRef();
  ++treeVersion;
  // Refers to the component itself and not to its slot, so it stays valid if a callback adds more
  // components and the list is reallocated.
  Component& added = *components.emplace_back(std::move(component));
  // Set before Create, so that the component can reach its object from its first callback on.
  added.object = this;
  added.Create();
  added.Refresh();
  return &added;
}

void SceneObject::MarkMoved() {
  moved = true;
  // Whatever lies below a moved object is marked already.
  for (const auto& child : children) {
    if (!child->moved) child->MarkMoved();
  }
}

void SceneObject::UpdateWorldMatrix() const {
  Mat4 local(1);
  if (angles.x != 0 || angles.y != 0) {
    local = glm::mat4_cast(LocalRotation());
  } else if (angles.z != 0) {
    const Vec2 right = Direction(angles.z);
    local[0] = {right.x, right.y, 0, 0};
    // The turned x axis rotated by a further quarter turn. At 90 degrees the columns are (0, 1)
    // and (-1, 0).
    local[1] = {-right.y, right.x, 0, 0};
  }
  // Scales the columns, so a point is first scaled, then turned, then moved. ToLocal undoes these
  // steps in reverse order.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = Vec4(position, 1);
  // Asking the parent first brings its matrix up to date too. So an object that is not marked has
  // no marked parent, which MarkMoved relies on when it skips marked children.
  world = parent ? parent->WorldMatrix() * local : local;
  moved = false;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Works down from the top without inverting a matrix, which a scale of 0 would make impossible.
  // With position 10 and scale 2, unturned, world 14 gives 4 and then 2.
  Vec3 point = (parent ? parent->ToLocal(worldPoint) : worldPoint) - position;
  if (angles.x != 0 || angles.y != 0) {
    point = glm::conjugate(LocalRotation()) * point;
  } else if (angles.z != 0) {
    point = WithZ(Rotated(point, -angles.z), point.z);
  }
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
  return point;
}

void SceneObject::SetPosition(Vec3 worldPosition) {
  if (!parent) return SetLocalPosition(worldPosition);
  // An axis that does not change keeps its exact local value, also under a parent scaled to nearly nothing.
  const Vec3 target = parent->ToLocal(worldPosition), current = parent->ToLocal(Position());
  Vec3 local = position;
  for (int axis = 0; axis < 3; ++axis) {
    if (target[axis] != current[axis]) local[axis] = target[axis];
  }
  SetLocalPosition(local);
}

void SceneObject::SetLocalScale(Vec3 localScale) {
  scale = localScale;
  MarkMoved();
}

// A plain product per axis, which takes no account of turns in between.
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void SceneObject::SetLocalAngles(Vec3 localAngles) {
  angles = {WrapAngle(localAngles.x), WrapAngle(localAngles.y), WrapAngle(localAngles.z)};
  MarkMoved();
}

bool SceneObject::IsFlat() const { return angles.x == 0 && angles.y == 0 && (!parent || parent->IsFlat()); }

Vec3 SceneObject::Angles() const {
  const Vec3 above = parent ? parent->Angles() : Vec3(0);
  if (above == Vec3(0)) return angles;
  // While all turns are about z they add up: 350 above and 20 here give 370, wrapped to 10.
  // Otherwise the angles are taken from the combined rotation.
  return IsFlat() ? Vec3(0, 0, WrapAngle(above.z + angles.z)) : AnglesOf(Rotation());
}

void SceneObject::SetAngles(Vec3 worldAngles) {
  const Vec3 above = parent ? parent->Angles() : Vec3(0);
  // Without a parent `above` is zero, so the parent is not dereferenced. World angle 30 under a
  // flat parent at 350 gives -320, stored as 40.
  const bool addsUp = above == Vec3(0) || (parent->IsFlat() && worldAngles.x == 0 && worldAngles.y == 0);
  if (addsUp) return SetLocalAngles(worldAngles - above);
  SetRotation(RotationOf(worldAngles));
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * LocalRotation() : LocalRotation(); }

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse. It goes on the left because Rotation puts
  // the parent's turn there.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}
