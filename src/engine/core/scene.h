// The scene: every object there is, and the passes that a step makes over them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

class Scene {
 public:
  /// At the end of the step, replaces all but the kept objects by those of `content/scenes/<name>.json`.
  static void Load(std::string name);
  static const std::string& Name();
  /// Asks the application to end after this step.
  static void Quit();
  static bool WantsToQuit();

  /// The first active object with that name, or whose path ends so.
  static Ref<SceneObject> Find(std::string_view nameOrPath);
  static std::vector<Ref<SceneObject>> FindEvery(std::string_view nameOrPath, Hidden hidden = Hidden::Skip);
  template <class T>
  static Ref<T> Find(Hidden hidden = Hidden::Skip) {
    return Top().GetBelow<T>(hidden);
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    return Top().GetAllBelow<T>(hidden);
  }
  /// The nameless object that all parentless ones hang from.
  static SceneObject& Top();
  /// Ends the copies and template instances that have no parent; for when a level is unloaded.
  static void DestroyLooseCopies();

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;

  static void Enlist(Component& component);
  static void Delist(Component& component);
  static void Doom(Ref<Entity> objectOrComponent, double seconds);
  /// Every disable callback, then every destroy callback, and only then do references empty.
  static void DestroyTogether(const std::vector<Ref<SceneObject>>& objects);
  static void TellOfEnd(Component& component);
  static void RemoveComponent(Component& component);

  static void RunStarts();
  static void RunPhysicsSteps() { RunTick(Component::kPhysicsTick, &Component::OnPhysicsStep); }
  static void RunFrames() { RunTick(Component::kFrameTick, &Component::OnFrame); }
  static void RunLateFrames() { RunTick(Component::kLateFrameTick, &Component::OnLateFrame); }
  static void RunTick(Component::Tick tick, void (Component::*callback)());
  /// Destruction, the scene load that was asked for, and the freeing of memory.
  static void EndStep();
  static void TellAll(const std::function<void(Component&)>& callback);
  static void Close();
};
