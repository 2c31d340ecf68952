/*
 * Gives puzzles a short way to the camera, reactions, sounds and the open minigame, mostly through
 * shared instances. Sound, screen shape and Current allow for a missing instance and then do
 * nothing or give a default. React, Simulate and Finish use theirs untested, so the controllers
 * must exist by then.
 */
#include "minigames/framework/mechanics/puzzle.h"

#include "engine/core/camera.h"
#include "engine/render/renderer.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/reactions/reaction_controller.h"
#include "ui/sound/sound_manager.h"

namespace Puzzle {

constexpr float kFourThreeFit = 0.75f;

Vec3 ToWorld(Vec3 screenPosition) { return Camera::Main()->ScreenToWorld(screenPosition); }

Vec3 ToScreen(Vec3 worldPosition) { return Camera::Main()->WorldToScreen(worldPosition); }

// With no zone controller the screen counts as wide, so Fit gives 1 and drag boxes keep their full
// size.
bool IsFourThree() { return ZoomZoneController::instance && ZoomZoneController::instance->isFourThree(); }

float Fit() { return IsFourThree() ? kFourThreeFit : 1; }

void React(const std::string& reactionId) { ReactionController::instance->InvokeReaction(reactionId); }

void Simulate(const std::string& reactionId) {
  // Raises the hint signal alone, marked as a simulation; InvokeReaction is not called here as it
  // is in React.
  ReactionController::instance->hint.Raise(reactionId, CompletionType::Simulation);
}

void PlaySound(SoundItem sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

void SetVolume(SoundItem sound, float volume) {
  if (SoundManager::instance) SoundManager::instance->ChangeVolume(sound, volume);
}

Ref<MinigameObject> Current() {
  return MinigameController::instance ? MinigameController::instance->currentMinigame : nullptr;
}

void Finish() { MinigameController::instance->Finish(); }

void Finish(Ref<MinigameObject> minigame) {
  // Kept from before the finish, which may leave the given minigame as the current one. In that
  // case this one is set again afterwards, even if it is empty.
  const Ref<MinigameObject> open = Current();
  // An empty argument stands for the open minigame, and finishing that one needs nothing put back.
  if (!minigame || minigame == open) return Finish();
  MinigameController::instance->Finish(minigame);
  // Unless the finish itself opened or closed a zone.
  if (Current() == minigame) MinigameController::instance->SetMinigame(open);
}

void ReportStep(int step, bool done) {
  if (const auto minigame = Current()) minigame->SetStepDone(step, done);
}

bool IsHintPlaying() { return Current() && Current()->isHintPlaying(); }

void RepeatHint() {
  if (const auto minigame = Current()) minigame->RepeatKeypadHint();
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
  // An index outside the list, such as -1, hides them all.
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject> object : objects) object->SetActive(active);
}

// DrawStack calls this for each piece that it holds, so every one of them needs a Renderer.
void SetOrder(Ref<SceneObject> object, int order) { object->Get<Renderer>()->order = order; }

}  // namespace Puzzle
