/*
 * Enters the puzzle in the input manager's list while it is enabled, tracks which parts are busy,
 * and logs its start, skip and completion. Busy parts are names in `blockingBugs`: blocking adds a
 * name and raises `isAnimationActive`, and the flag falls when the last name is unblocked.
 * Presses, keypads and routines all share this list, so each needs a name of its own.
 */
#include "minigames/framework/mini_game_input_controller.h"

#include "engine/assets/describe.h"
#include "scene/input/input_manager.h"
#include "services/analytics/event_logging_controller.h"

namespace {

constexpr std::string_view kKeypadPart = "keypadNumber";

}  // namespace

REGISTER_CLASS(MiniGameInputController, Component);

void MiniGameInputController::Describe(ClassInfo<MiniGameInputController>& info) {
  using Self = MiniGameInputController;
  info.Field("actualMiniGameID", &Self::actualMiniGameID)
      .Field("blockingBugs", &Self::blockingBugs)
      .Field("isAnimationActive", &Self::isAnimationActive);
}

void MiniGameInputController::OnEnable() {
  isAnimationActive = false;
  InputManager::instance->miniGameInputControllers.emplace_back(this);
}

void MiniGameInputController::OnDisable() {
  isAnimationActive = false;
  // With no manager there is no list to leave.
  if (InputManager::instance) std::erase(InputManager::instance->miniGameInputControllers, Ref(this));
}

void MiniGameInputController::Released(Vec3 /*position*/, bool /*isClick*/, RayHit /*releasedObject*/) {
  UnblockAnimation("press");
}

void MiniGameInputController::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // Lowered before the id is tested, so a puzzle without an id is freed by a skip too.
  isAnimationActive = false;
  if (actualMiniGameID.empty()) return Log::Info("please fill actualMiniGameID for {}", object->name);
  // Logged under the puzzle's own id, not the one passed in.
  if (EventLoggingController::instance) EventLoggingController::instance->LogMiniGameState(actualMiniGameID, "skipped");
}

void MiniGameInputController::BlockAnimation(std::string_view nameOfPart) {
  // A name is listed once. After blocks of "a", "a" and "b", unblocking "a" leaves "b" and the
  // flag stays up; unblocking "b" lowers it.
  if (std::ranges::count(blockingBugs, nameOfPart) == 0) blockingBugs.emplace_back(nameOfPart);
  isAnimationActive = true;
}

void MiniGameInputController::UnblockAnimation(std::string_view nameOfPart) {
  std::erase(blockingBugs, nameOfPart);
  if (blockingBugs.empty()) isAnimationActive = false;
}

void MiniGameInputController::PressKeypad() { BlockAnimation(kKeypadPart); }

void MiniGameInputController::ReleaseKeypad(float delay) {
  // Each release starts the wait anew: with a delay of 0.5, releases at 0 and 0.3 seconds free the
  // keypad at 0.8.
  CancelCall("LateReleaseKeypad");
  CallAfter("LateReleaseKeypad", delay, &MiniGameInputController::LateReleaseKeypad);
}

void MiniGameInputController::LateReleaseKeypad() { UnblockAnimation(kKeypadPart); }

// The name is taken by value because it is used again after the wait, when a caller's temporary
// string would be gone.
Routine MiniGameInputController::BusyWith(std::string nameOfPart, Routine routine) {
  BlockAnimation(nameOfPart);
  co_await routine;
  UnblockAnimation(nameOfPart);
}

void MiniGameInputController::ReportStarted(const std::string& miniGameId) {
  actualMiniGameID = miniGameId;
  if (!actualMiniGameID.empty()) EventLoggingController::instance->LogMiniGameState(actualMiniGameID, "started");
}

void MiniGameInputController::ReportCompleted() const {
  if (!actualMiniGameID.empty()) EventLoggingController::instance->LogMiniGameState(actualMiniGameID, "completed");
}
