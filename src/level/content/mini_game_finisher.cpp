/*
 * Resolves the configured name once, on start: the scan runs through all found puzzles without
 * stopping, so a later match replaces an earlier one, and without a match `minigame` stays
 * untouched.
 */
#include "level/content/mini_game_finisher.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "minigames/framework/minigame_object.h"

REGISTER_CLASS(MiniGameFinisher, Component);

void MiniGameFinisher::Describe(ClassInfo<MiniGameFinisher>& info) {
  info.Field("minigameName", &MiniGameFinisher::minigameName).Operation("Finish", &MiniGameFinisher::Finish);
}

void MiniGameFinisher::OnStart() {
  for (const Ref<MinigameObject> puzzle : Scene::FindAll<MinigameObject>()) {
    if (puzzle->GetInteractableName() == minigameName) minigame = puzzle;
  }
}
