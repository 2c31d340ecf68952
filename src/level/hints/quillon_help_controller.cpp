/*
 * Keeps one stored key per level index, whose mere presence means the free hint there is used up.
 */
#include "level/hints/quillon_help_controller.h"

#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"

REGISTER_CLASS(QuillonHelpController, Component);

namespace {

// Level 7 gives "QuillonHelpUsed7". Stored keys are found by this exact text, so a changed format
// would make used help available again.
std::string KeyFor(int levelIndex) { return fmt::format("QuillonHelpUsed{}", levelIndex); }

}  // namespace

void QuillonHelpController::OnCreate() { instance = this; }

bool QuillonHelpController::IsHelpAvailable() const {
  const int levelIndex = LevelOrder::instance->startedLevelIndex;
  Log::Info("IsHelpAvailable: {}", levelIndex);
  return !Prefs::Has(KeyFor(levelIndex));
}

void QuillonHelpController::HelpUsedOnLevel() {
  const int levelIndex = LevelOrder::instance->startedLevelIndex;
  Log::Info("HelpUsedOnLevel: {}", levelIndex);
  Prefs::SetFlag(KeyFor(levelIndex), true);
}
