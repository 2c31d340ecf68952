// The script condition that asks which dialogs are open.
#include "engine/assets/enum_names.h"
#include "playtest/script.h"
#include "ui/dialogs/ui_manager.h"

PLAY_CONDITION(dialog) {
  const auto id = ParseEnum<DialogIDs>(words[0]);
  if (!id) throw PlayError("there is no dialog " + words[0]);
  if (!UIManager::instance) return false;
  found = "open dialogs:";
  for (const DialogIDs open : UIManager::instance->openedDialogs) found += " " + EnumName(open);
  return UIManager::instance->IsOpen(*id);
}
