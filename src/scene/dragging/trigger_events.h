// TriggerEvents: what content wants to happen when a dragged thing and a target of a given name meet or part.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/actions.h"
#include "engine/core/component.h"

struct TriggerEvents {
  static void Describe(ClassInfo<TriggerEvents>& info);
  /// Raises the calls of every record with that name.
  static void Raise(const std::vector<TriggerEvents>& records, const std::string& name, bool enter);

  std::string interactableName;
  Actions onTriggerEnter, onTriggerExit;
  /// A `DroppableObject` fires these in place of the calls.
  std::string onEnterReactionID, onExitReactionID;
};
