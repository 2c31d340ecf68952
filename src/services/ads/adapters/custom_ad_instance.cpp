/*
 * Passes what an adapter learns about its ad to the unit and to the rest of the game. Load has to
 * come first, since it stores the unit that the reports go to. A shown ad blocks the game's sounds
 * until AdClosed unblocks them. The Yandex and MyTarget reports set the regional unit's own flags
 * and leave isReady alone.
 */
#include "services/ads/adapters/custom_ad_instance.h"

#include "services/ads/ad_unit_id.h"
#include "services/ads/app_open_controller.h"
#include "ui/sound/mixer_controller.h"

namespace {

void BlockSounds() {
  if (MixerController::instance) MixerController::instance->BlockSoundsForAds();
}

void UnblockSounds() {
  if (MixerController::instance) MixerController::instance->UnblockSoundsForAds();
}

}  // namespace

void CustomAdInstance::Load(Ref<AdUnitId> unit) {
  unit->isReady = false;
  adUnit = unit;
}

void CustomAdInstance::AdLoaded() {
  Log::Info("ad loaded {}", adUnit->remoteConfigId);
  adUnit->isReady = true;
  adUnit->AdLoaded();
}

void CustomAdInstance::AdShown() {
  AppOpenController::skipNextAppOpenOnResume = true;
  adUnit->AdShown();
  BlockSounds();
}

void CustomAdInstance::AdClosed() {
  adUnit->AdClosed();
  UnblockSounds();
}

void CustomAdInstance::AdLoadedYandex() {
  Log::Info("adsManager loaded Yandex{}", adUnit->remoteConfigId);
  RegionalUnit().isReadyYandex = true;
}

void CustomAdInstance::AdLoadedMyTarget() {
  Log::Info("adsManager loaded MyTarget{}", adUnit->remoteConfigId);
  RegionalUnit().isReadyMytarget = true;
}

void CustomAdInstance::AdShownYandex() {
  RegionalUnit().AdShownYandex();
  BlockSounds();
}

void CustomAdInstance::AdShownMyTarget() {
  RegionalUnit().AdShownMyTarget();
  BlockSounds();
}

// Only for adapters whose unit is an AdUnitId_Russian, and only after Load has stored it.
AdUnitId_Russian& CustomAdInstance::RegionalUnit() const { return *adUnit.As<AdUnitId_Russian>(); }
