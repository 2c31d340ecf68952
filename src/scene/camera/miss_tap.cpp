/*
 * Answers a tap with the next of its sounds in turn and a puff at the tapped point of the world.
 */
#include "scene/camera/miss_tap.h"

#include "engine/core/camera.h"
#include "scene/surroundings.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/sound/sound_item.h"

namespace {

constexpr std::array kSounds{SoundItem::Click_Anywhere, SoundItem::Click_Anywhere_2, SoundItem::Click_Anywhere_3};
constexpr float kPuffZ = 2;

}  // namespace

void MissTap::Play(Vec3 mousePosition) {
  PlaySceneSound(kSounds.at(soundCounter));
  // Goes 0, 1, 2 and then 0 again.
  soundCounter = Wrap(soundCounter + 1, kSounds.size());
  SingleLevelController::instance->GeneratePuff(WithZ(Camera::Main()->ScreenToWorld(mousePosition), kPuffZ));
}
