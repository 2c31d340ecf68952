// Puzzle: the one-line dealings that every puzzle has with the camera, the level and the hint hand.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class MinigameObject;
enum class SoundItem : int;

namespace Puzzle {

/// Where a screen position lies in the world. Its z is the camera's.
Vec3 ToWorld(Vec3 screenPosition);
Vec3 ToScreen(Vec3 worldPosition);
bool IsFourThree();
/// What a length in world units is multiplied by: 0.75 on a 4:3 screen, where zones shrink, otherwise 1.
float Fit();

/// Fires a reaction as a step of the level (`Normal`).
void React(const std::string& reactionId);
/// Fires a reaction as mere feedback (`Simulation`).
void Simulate(const std::string& reactionId);
void PlaySound(SoundItem sound);
void SetVolume(SoundItem sound, float volume);

/// The mini-game of the open zone; empty when there is none.
Ref<MinigameObject> Current();
/// Finishes the current mini-game, which hides its object and so ends the routines below it.
void Finish();
/// For a finish that comes late: finishes that mini-game, and leaves the current one as it is.
void Finish(Ref<MinigameObject> minigame);

// The hint hand. With no current mini-game these do nothing.
void ReportStep(int step, bool done);
bool IsHintPlaying();
void RepeatHint();

/// Shows the object at `index` and hides the others.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);
/// The drawing order of the object's own renderer.
void SetOrder(Ref<SceneObject> object, int order);

inline Ref<SceneObject> ObjectOf(Ref<SceneObject> object) { return object; }
template <class T>
Ref<SceneObject> ObjectOf(Ref<T> component) {
  return component->object;
}

/// Of the objects or components that `accepts`, the nearest in the plane that is less than `reach` away; the first of
/// equals. Empty when there is none.
template <class T, class Test>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec2 point, float reach, Test accepts) {
  Ref<T> nearest;
  for (const Ref<T> candidate : candidates) {
    const float distance = Distance2D(ObjectOf(candidate)->Position(), point);
    if (distance >= reach || !accepts(candidate)) continue;
    nearest = candidate;
    reach = distance;
  }
  return nearest;
}
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec2 point, float reach = INFINITY) {
  return Nearest(candidates, point, reach, [](Ref<T>) { return true; });
}

}  // namespace Puzzle
