// Configuration assets: records from content that the whole run shares and may change.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

class Value;
template <class T>
class ClassInfo;

class Asset : public Entity {
 public:
  /// Once its fields are read. Throw a `ContentError` to refuse them.
  virtual void Validate() {}
  /// When it has been loaded.
  virtual void OnEnable() {}
  /// When the application ends.
  virtual void OnDisable() {}
  std::string Whereabouts() const override { return ClassName() + " " + name; }

  /// Its "name" in content, or else its file's.
  std::string name;
};

class Assets {
 public:
  /// The asset at a path such as "assets/wallet" or "assets/items#Coins". Each is loaded once in a run.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>::FromIdentity(Load(path, typeid(T)));
  }
  static EntityId Load(std::string_view path, const std::type_info& type);
  /// From a path, a "#name" of the same file, or a record written in place.
  static EntityId Resolve(const Value& value, const std::type_info& type);
  /// The files that a pattern such as "levels/*/level" names, by path.
  static std::vector<EntityId> ResolveMany(const Value& pattern, const std::type_info& type);
  /// The engine's, at quit.
  static void DisableAll();
};
