// SceneObject: a named place in the scene, with children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

template <class T>
class ClassInfo;
class Component;
template <class T>
std::unique_ptr<Component> MakeComponent();

/// Whether a search also finds what is not active in the scene.
enum class Hidden { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

class SceneObject final : public Entity {
 public:
  static void Describe(ClassInfo<SceneObject>& info);
  /// A new, empty, active object.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

  SceneObject();
  ~SceneObject() override;

  /// The names from the top down, joined by "/".
  std::string Path() const;
  std::string Whereabouts() const override { return Path(); }

  // Activity and life.
  /// Runs the create, enable or disable callbacks that follow, inside this call.
  void SetActive(bool active);
  /// Its own switch, whatever its parents say.
  bool IsActiveSelf() const { return activeSelf; }
  /// Switched on, and so are all its parents.
  bool IsActive() const { return activeInScene; }
  /// At the end of the frame, or of the frame `seconds` of game time from now.
  void Destroy(double seconds = 0);
  void DestroyNow();
  /// Copies the object, its children and their described fields; references among them lead to the copies. It keeps
  /// its local placement. A copy with no parent ends with the level.
  Ref<SceneObject> Copy(Ref<SceneObject> newParent = {}) const;
  /// The same at a world position and angle, which it has before it wakes.
  Ref<SceneObject> CopyAt(Vec3 worldPosition, float worldAngle = 0, Ref<SceneObject> newParent = {}) const;
  /// Keeps the top object of this one's tree when another scene is loaded.
  void KeepAcrossScenes();

  // The tree.
  Ref<SceneObject> Parent() const { return parent && parent->parent ? parent : nullptr; }
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
  std::vector<Ref<SceneObject>> Children() const;
  /// Follows child names, as in "Board/Lid"; empty when there is none.
  Ref<SceneObject> Find(std::string_view path) const;
  /// This object and all below it, parents first.
  std::vector<Ref<SceneObject>> Tree(Hidden hidden = Hidden::Include) const;
  /// True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// An index beyond the end makes it the last.
  void SetSiblingIndex(int index);
  /// Changes whenever any object is activated, hidden, moved in the tree or given or rid of a component.
  static uint64_t TreeVersion();

  // Components.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Add(MakeComponent<T>()).Pointer());
  }
  Ref<Component> Add(std::unique_ptr<Component> component);
  /// The first that is a `T` or derived from it.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = Cast<T>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> GetExact() const {
    for (const Ref<T> found : GetAll<T>()) {
      if (const T& candidate = *found; typeid(candidate) == typeid(T)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components) {
      if (auto* found = Cast<T>(component.get())) all.emplace_back(found);
    }
    return all;
  }
  /// On this object or below it, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Hidden hidden = Hidden::Skip) const {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject> member : Tree(hidden)) {
      for (const Ref<T> found : member->GetAll<T>()) all.push_back(found);
    }
    return all;
  }
  template <class T>
  Ref<T> GetBelow(Hidden hidden = Hidden::Skip) const {
    for (const Ref<SceneObject> member : Tree(hidden)) {
      if (const Ref<T> found = member->Get<T>()) return found;
    }
    return {};
  }
  /// On this object or the nearest parent that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetAbove<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Placement. Angles are degrees in 0..360; `Angle` is the one about z.
  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 localPosition) {
    position = localPosition;
    if (!moved) MarkMoved();
  }
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 worldPosition);
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 localScale);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
  Vec3 WorldScale() const;
  Vec3 LocalAngles() const { return angles; }
  void SetLocalAngles(Vec3 localAngles);
  Vec3 Angles() const;
  void SetAngles(Vec3 worldAngles);
  float LocalAngle() const { return angles.z; }
  void SetLocalAngle(float degrees) { SetLocalAngles(WithZ(angles, degrees)); }
  float Angle() const { return Angles().z; }
  void SetAngle(float degrees) { SetAngles(WithZ(Angles(), degrees)); }
  /// About its own z axis.
  void Turn(float degrees) { SetLocalAngle(angles.z + degrees); }
  Quat LocalRotation() const { return RotationOf(angles); }
  void SetLocalRotation(Quat rotation) { SetLocalAngles(AnglesOf(rotation)); }
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  const Mat4& WorldMatrix() const {
    if (moved) UpdateWorldMatrix();
    return world;
  }

  std::string name;
  std::string tag;
  int layer = 0;

 private:
  friend class Scene;
  friend class TreeBuilder;

  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  /// Brings the tree below in line with its switches and runs the callbacks that follow.
  void RefreshActivity();
  void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
  static void RunActivityCallbacks(const std::vector<Component*>& affected);
  void RetireTree();
  void MarkMoved();
  void UpdateWorldMatrix() const;
  /// Nothing from here to the top is turned about x or y, so angles simply add.
  bool IsFlat() const;

  Vec3 position{0};
  mutable bool moved = true;
  bool activeSelf = true, activeInScene = false;
  bool building = false, dying = false, kept = false, spawned = false;
  Vec3 angles{0};
  Vec3 scale{1};
  mutable Mat4 world{1};
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;

  static inline uint64_t treeVersion = 0;
};

inline uint64_t SceneObject::TreeVersion() { return treeVersion; }
