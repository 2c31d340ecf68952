/*
 * Lets content fill in the reactions to a meeting and a parting per target name, and raises one
 * side of them on request.
 */
#include "scene/dragging/trigger_events.h"

#include "engine/assets/describe.h"

void TriggerEvents::Describe(ClassInfo<TriggerEvents>& info) {
  info.Field("interactableName", &TriggerEvents::interactableName)
      .Field("onTriggerEnter", &TriggerEvents::onTriggerEnter)
      .Field("onTriggerExit", &TriggerEvents::onTriggerExit)
      .Field("onEnterReactionID", &TriggerEvents::onEnterReactionID)
      .Field("onExitReactionID", &TriggerEvents::onExitReactionID);
}

void TriggerEvents::Raise(const std::vector<TriggerEvents>& records, const std::string& name, bool enter) {
  for (const TriggerEvents& record : records) {
    // Records that share a name fire in list order, and a name without a record does nothing.
    if (record.interactableName == name) (enter ? record.onTriggerEnter : record.onTriggerExit).Raise();
  }
}
