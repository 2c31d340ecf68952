// Keeps the hint hand away while a dialog of the live event covers the level.
#pragma once

#include "level/hints/hint_manager.h"

inline void HoldHints() {
  if (HintManager::instance) HintManager::instance->StopAndHoldHint(HintManager::HintBlockReason::DialogOpen);
}

inline void ReleaseHints() {
  if (HintManager::instance) HintManager::instance->RemoveBlockReason(HintManager::HintBlockReason::DialogOpen);
}
