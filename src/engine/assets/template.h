// Template: a scene object held as data, from which any number can be made.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene_object.h"

class ReadContext;
class Value;

/// Content gives a file's path, or the object in place. Making one throws a `ContentError` if it is broken.
class Template {
 public:
  static Template Load(std::string_view path);
  /// From an object whose templates and rows are worked in already; `name` is the file that errors name.
  static Template FromValue(Value object, std::string name);

  explicit operator bool() const { return source != nullptr; }
  /// One made with no parent ends with the level.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
  /// At a world position and angle, which it has before it wakes.
  Ref<SceneObject> InstantiateAt(Vec3 position, float angle = 0, Ref<SceneObject> parent = {}) const;

  void ReadFrom(const Value& value, ReadContext& context);

 private:
  SceneObject& Build(Ref<SceneObject> parent) const;

  std::shared_ptr<const Value> source;
  std::string file;
};
