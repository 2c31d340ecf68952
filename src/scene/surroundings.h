// What the things of a level ask of the game around them. Each is safe in a scene that lacks the manager concerned.
#pragma once

class CatController;
enum class SoundItem;

bool IsAnyZoneOpen();
/// The in-level screen shows, with no dialog over it.
bool IsOnlyGameplayShown();

void PlaySceneSound(SoundItem sound);
/// `TellCat(&CatController::Smile)`
void TellCat(void (CatController::*reaction)());
