// Ref<T>: how the game holds on to scene objects, components and assets without ever dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/cast.h"

class Entity;

/// A place in the table of living entities. The generation moves on when its entity ends.
struct EntityId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const EntityId&) const = default;
};

/// Anything that a `Ref` can point to.
class Entity {
 public:
  struct Slot {
    Entity* entity;
    uint32_t generation;
  };

  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId Identity() const { return identity; }
  /// False from its destruction on, although its memory lasts until the step's end.
  bool Exists() const { return Find(identity) != nullptr; }
  std::string ClassName() const;
  /// Says in a message which one this is.
  virtual std::string Whereabouts() const { return ClassName(); }

  static Entity* Find(EntityId id) {
    return slots[id.index].generation == id.generation ? slots[id.index].entity : nullptr;
  }
  /// Every place of the table; a free one holds no entity.
  static std::span<const Slot> Table();

 protected:
  /// Empties every `Ref` to this entity.
  void Retire();

 private:
  static Slot* slots;
  EntityId identity;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef();

/// Reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id(target ? target->Identity() : EntityId{}) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : id(other.Identity()) {}

  explicit operator bool() const { return Entity::Find(id) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    Entity* entity = Entity::Find(id);
    if (!entity) ThrowEmptyRef();
    return *static_cast<T*>(entity);
  }
  /// Null when empty. Not to be kept beyond the step.
  T* Pointer() const { return static_cast<T*>(Entity::Find(id)); }
  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return Cast<U>(Entity::Find(id));
  }
  EntityId Identity() const { return id; }
  /// For the engine: the caller vouches that the entity is a `T`.
  static Ref FromIdentity(EntityId identity) {
    Ref ref;
    ref.id = identity;
    return ref;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Entity::Find(id) == Entity::Find(other.Identity());
  }
  bool operator==(const Entity* other) const { return Entity::Find(id) == other; }

 private:
  EntityId id;
};

template <class T>
Ref(T*) -> Ref<T>;
