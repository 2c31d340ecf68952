// Finding the components of an object that listen to something, and telling them.
#pragma once

#include "engine/core/component.h"

template <class Listener>
std::vector<Ref<Component>> ListenersOn(Ref<SceneObject> object) {
  std::vector<Ref<Component>> found;
  if (!object) return found;
  for (const auto& component : object->Components()) {
    if (component->IsLive() && Cast<Listener>(component.get())) found.emplace_back(component.get());
  }
  return found;
}

/// The object itself, or the nearest above it, that has such a listener.
template <class Listener>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
  return object;
}

/// Those that listen now are all told, even if the first of them hides the object.
template <class Listener, class... Parameters, class... Arguments>
void TellListeners(Ref<SceneObject> object, void (Listener::*callback)(Parameters...), const Arguments&... arguments) {
  for (const Ref<Component> component : ListenersOn<Listener>(object)) {
    if (!component) continue;
    Faults::Guard(component.Pointer(), [&] { (dynamic_cast<Listener&>(*component).*callback)(arguments...); });
  }
}
