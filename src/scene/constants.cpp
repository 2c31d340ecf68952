/*
 * Holds the few shared members that need other headers, among them an id made once and kept in the
 * preferences.
 */
#include "scene/constants.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "ui/dialogs/dialog_ids.h"

// Defined here because the header only declares the enum, without its values.
Static<DialogIDs> Constants::purchaseBattlePassOpenedFrom{DialogIDs::MainMenu};

std::string Constants::GetMyID() {
  constexpr const char* kKey = "MyID";
  if (Prefs::Has(kKey)) return Prefs::GetString(kKey);
  std::string id = Random::NewGuid();
  Log::Info("<color=cyan>GUID : {}</color>", id);
  Prefs::SetString(kKey, id);
  return id;
}

std::string Constants::dirPathCrossPromo() { return Platform::Get().dataFolder.Path().string() + "/IconImages/"; }
