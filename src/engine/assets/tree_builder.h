// Makes scene objects from content, or from other scene objects. A tree stays asleep until it is whole.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/class_data.h"
#include "engine/core/scene_object.h"

class TreeBuilder {
 public:
  /// On a `ContentError` nothing is left behind.
  static SceneObject& Build(const Value& source, const std::string& file, Ref<SceneObject> parent);
  static SceneObject& Copy(const SceneObject& source, Ref<SceneObject> parent);
  static Ref<SceneObject> Wake(SceneObject& top);
  /// The file's children become parentless objects and wake in one activation.
  static void LoadScene(const std::string& name);

 private:
  /// A component of the source and its copy.
  struct Twins {
    const Component* original;
    Component* copy;
  };
  struct Unread {
    Component* component;
    const Value* fields;
  };

  static SceneObject& NewTop(Ref<SceneObject> parent);
  void Fill(SceneObject& object, const Value& source);
  void FillProperty(SceneObject& object, const std::string& key, const Value& value);
  void ReadComponents(SceneObject& top);
  static void CopyTree(const SceneObject& source, SceneObject& copy, CopyMap& copies, std::vector<Twins>& twins);

  std::vector<Unread> unread;
  /// The object at work, for the error's place.
  const SceneObject* current = nullptr;
};
