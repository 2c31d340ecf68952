// What the engine knows of a described class: its fields, its operations, and how to make one.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/value.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class SceneObject;

/// Where a value is being read, which decides what the names in it mean.
class ReadContext {
 public:
  /// The one object that the path names, or its component of that class.
  EntityId FindOne(const Value& path, const std::type_info& wanted) const;
  /// All that a pattern such as "Lantern*" names, in hierarchy order; at least one.
  std::vector<EntityId> FindMany(const Value& pattern, const std::type_info& wanted) const;

  /// Content may hold no unknown key. Stored and remote JSON may, and never holds references.
  bool isContent = true;
  /// The object whose component is read, and the top of its template. Neither is set for an asset.
  SceneObject* object = nullptr;
  SceneObject* top = nullptr;
};

/// From the entities of a copied tree to their copies.
class CopyMap {
 public:
  void Add(const Entity& source, const Entity& copy) { copies[source.Identity().index] = copy.Identity(); }
  /// What lies outside the tree maps to itself.
  EntityId operator()(EntityId id) const {
    return Entity::Find(id) && copies.contains(id.index) ? copies.at(id.index) : id;
  }

 private:
  std::map<uint32_t, EntityId> copies;
};

/// The handling of one C++ type, with the type erased.
struct TypeOps {
  const std::type_info& type;
  /// It has a form in stored JSON; references and pictures have none.
  bool isPlainData;
  std::shared_ptr<void> (*create)();
  void (*assign)(void* target, const void* source);
  void (*read)(void* target, const Value& value, ReadContext& context);
  Value (*write)(const void* source);
  void (*remap)(void* target, const CopyMap& copies);
};

struct FieldData {
  std::string name;
  std::ptrdiff_t offset;
  const TypeOps* ops;
};

/// A field of one entity or record.
struct FieldPlace {
  const std::string* name = nullptr;
  void* address = nullptr;
  const TypeOps* ops = nullptr;

  /// Null when the field is of another type.
  template <class T>
  T* As() const {
    return ops->type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

/// A value for a parameter of an operation.
struct Argument {
  std::shared_ptr<void> value;
  const TypeOps* ops = nullptr;
};

struct OperationData {
  std::string name;
  std::vector<const TypeOps*> parameters;
  bool isStatic = false;
  /// The arguments must be of the parameters' types. An operation that is a routine comes back unstarted.
  std::function<Routine(Entity* target, std::span<const Argument> arguments)> call;
};

class ClassData {
 public:
  /// Throws for a class that was never registered.
  static const ClassData& Of(const std::type_info& type);
  static const ClassData& Of(const Entity& entity) { return Of(typeid(entity)); }
  /// Throws a `ContentError` for an unknown name.
  static const ClassData& Named(std::string_view name);
  /// Null for a class that was never registered.
  static const ClassData* Find(const std::type_info& type);
  static bool Register(ClassData data);

  /// Null for a base that is not registered, as `Entity`.
  const ClassData* Base() const;
  bool DerivesFrom(const ClassData& other) const;
  /// The entity's fields, those of its bases first. It must be of this class.
  std::vector<FieldPlace> FieldsOf(Entity& entity) const;
  /// Gives `to` the values of `from`'s fields. Both must be of this class.
  void CopyFields(Entity& from, Entity& to) const;
  /// Those of a plain record of this class.
  std::vector<FieldPlace> FieldsOfRecord(void* record) const;
  /// Its own operations first, then the inherited ones.
  std::vector<const OperationData*> AllOperations() const;

  std::string name;
  const std::type_info* type = nullptr;
  const std::type_info* base = nullptr;
  /// The registered class of `base`, looked up when this one is first used.
  ClassData* baseData = nullptr;
  bool baseLookedUp = false;
  /// Null for a class that content cannot make.
  std::unique_ptr<Entity> (*create)() = nullptr;
  /// Null when the entity is of another class.
  void* (*cast)(Entity* entity) = nullptr;
  /// The same, quicker, for an entity known to be of this class.
  void* (*known)(Entity* entity) = nullptr;
  /// Fills the two lists, when the class is first used.
  void (*describe)(ClassData& data) = nullptr;
  std::vector<FieldData> fields;
  std::vector<OperationData> operations;

 private:
  void AppendFieldsOf(Entity& entity, std::vector<FieldPlace>& places) const;
};

/// Throws a `ContentError` when the entity has no such described field.
FieldPlace FindField(Entity& entity, std::string_view name);
/// Reads the keys that are present. In content, a list gives the first fields in their order.
void ReadFields(std::span<const FieldPlace> fields, const Value& value, ReadContext& context,
                std::string_view className);
Value WriteFields(std::span<const FieldPlace> fields);
void RemapFields(std::span<const FieldPlace> fields, const CopyMap& copies);
/// All of it or, with a logged error, none of it.
bool ReadJsonOver(std::span<const FieldPlace> fields, std::string_view json, std::string_view className);
