/*
 * Fills the panel of other games when it starts, and loads the final level again when it is
 * disabled after the last level.
 */
#include "ui/dialogs/small/all_levels_completed_dialog.h"

#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "services/ads/cross_promo_single_field.h"
#include "services/gameservices/game_details.h"

REGISTER_CLASS(AllLevelsCompletedDialog, Component);

void AllLevelsCompletedDialog::Describe(ClassInfo<AllLevelsCompletedDialog>& info) {
  info.Field("crossPromoData", &AllLevelsCompletedDialog::crossPromoData)
      .Field("crossPromoSingleFields", &AllLevelsCompletedDialog::crossPromoSingleFields)
      .Field("gameDetails", &AllLevelsCompletedDialog::gameDetails)
      .Field("isAllDone", &AllLevelsCompletedDialog::isAllDone);
  info.Operation("MoreGames", &AllLevelsCompletedDialog::MoreGames);
}

void AllLevelsCompletedDialog::OnStart() {
  const auto& games = crossPromoData->crossDatas;
  for (size_t i = 0; i < crossPromoSingleFields.size(); ++i) {
    // With four fields and two games, fields 0 and 1 are filled and 2 and 3 hidden; games beyond
    // the number of fields are not shown.
    CrossPromoSingleField& field = *crossPromoSingleFields[i];
    // Shown first, as an entry with no icon hides itself again.
    field.object->SetActive(i < games.size());
    if (i >= games.size()) continue;
    field.crossData = games[i];
    field.SetUp();
  }
}

void AllLevelsCompletedDialog::OnDisable() {
  // Disabling can also happen while the program quits, so the flag set by OnQuit keeps a level
  // from being loaded then.
  if (isAllDone && !isQuitting) LevelOrder::instance->LoadFinalLevelAgain();
}

void AllLevelsCompletedDialog::MoreGames() { gameDetails->MoreGames(); }
