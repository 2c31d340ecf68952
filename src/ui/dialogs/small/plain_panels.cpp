/*
 * Registers panels that have no behaviour of their own, and names the empty operations of three of
 * them.
 */
#include "ui/dialogs/small/plain_panels.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(PauseDialog, Component);
REGISTER_CLASS(CreditsDialog, Component);
REGISTER_CLASS(Rate1Dialog, Component);
REGISTER_CLASS(Rate2Dialog, Component);
REGISTER_CLASS(TutorialControll, Component);

void Rate1Dialog::Describe(ClassInfo<Rate1Dialog>& info) { info.Operation("YesButton", &Rate1Dialog::YesButton); }

void Rate2Dialog::Describe(ClassInfo<Rate2Dialog>& info) { info.Operation("RateButton", &Rate2Dialog::RateButton); }

// ShowStep1 does nothing when called, but its name must stay for content bound to it.
void TutorialControll::Describe(ClassInfo<TutorialControll>& info) {
  info.Operation("ShowStep1", &TutorialControll::ShowStep1);
}
