// AllLevelsCompletedDialog: the end of the book, with other games to try.
#pragma once

#include "engine/core/component.h"

class CrossPromoItem;
class CrossPromoSingleField;
class GameDetails;

class AllLevelsCompletedDialog : public Component {
 public:
  static void Describe(ClassInfo<AllLevelsCompletedDialog>& info);

  void OnStart() override;
  void OnDisable() override;
  void OnQuit() override { isQuitting = true; }

  void MoreGames();

 private:
  Ref<CrossPromoItem> crossPromoData;
  std::vector<Ref<CrossPromoSingleField>> crossPromoSingleFields;
  Ref<GameDetails> gameDetails;
  /// Off where the same panel only lists the other games.
  bool isAllDone = true;
  bool isQuitting = false;
};
