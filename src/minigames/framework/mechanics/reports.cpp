/*
 * Keeps a named part of the puzzle busy while a routine runs, and logs the start and completion of
 * a mini-game under one stored id.
 */
#include "minigames/framework/mini_game_input_controller.h"
#include "services/analytics/event_logging_controller.h"

Routine MiniGameInputController::BusyWith(std::string nameOfPart, Routine routine) {
  BlockAnimation(nameOfPart);
  co_await routine;
  UnblockAnimation(nameOfPart);
}

void MiniGameInputController::ReportStarted(const std::string& miniGameId) {
  // An empty id replaces the old one too, so a later completion is never logged under an earlier
  // puzzle's name.
  actualMiniGameID = miniGameId;
  if (!actualMiniGameID.empty()) EventLoggingController::instance->LogMiniGameState(actualMiniGameID, "started");
}

void MiniGameInputController::ReportCompleted() const {
  if (!actualMiniGameID.empty()) EventLoggingController::instance->LogMiniGameState(actualMiniGameID, "completed");
}
