// Small helpers on scene objects.
#pragma once

#include "engine/core/component.h"

class ExtensionMethods {
 public:
  /// Lists the helpers that a `MultiEvent` may call on the object of any component.
  static void Describe(ClassInfo<ExtensionMethods>& info);

  /// The object itself and all below it that bear the name, parents first.
  static std::vector<Ref<SceneObject>> FindChildren(Ref<SceneObject> top, std::string_view nameOfChild,
                                                    bool inactiveAlso);
  /// Moves it in a straight line, in real seconds.
  static Routine TweenLocal(Ref<SceneObject> moved, Vec3 endPosition, float duration);
};

class GameObjectExtension {
 public:
  static void SetLayer(Ref<SceneObject> parent, int layer, bool includeChildren);
};
