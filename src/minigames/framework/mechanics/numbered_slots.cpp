/*
 * Lists a slot's number and object under their names in its class description.
 */
#include "minigames/framework/mechanics/numbered_slots.h"

#include "engine/assets/describe.h"

void NumberedSlot::Describe(ClassInfo<NumberedSlot>& info) {
  info.Field("slotID", &NumberedSlot::slotID).Field("slot", &NumberedSlot::slot);
}
