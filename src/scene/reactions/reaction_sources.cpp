/*
 * Fires reactions from changes of visibility and from pairs of signals. The signals only ever
 * raise flags, so their order does not matter and a gate stays open once both have come.
 */
#include "scene/reactions/reaction_sources.h"

#include "engine/assets/describe.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_controller.h"

namespace {

constexpr float kShortestBlock = 0.75f;

}  // namespace

REGISTER_CLASS(OnEnableDisableReaction, Component);
REGISTER_CLASS(TwoBoolsReaction, Component);

void OnEnableDisableReaction::Describe(ClassInfo<OnEnableDisableReaction>& info) {
  info.Field("reactionID", &OnEnableDisableReaction::reactionID)
      .Field("isActive", &OnEnableDisableReaction::isActive)
      .Field("invokeOnEnable", &OnEnableDisableReaction::invokeOnEnable)
      .Field("invokeOnDisable", &OnEnableDisableReaction::invokeOnDisable);
  info.Operation("SetIsActive", &OnEnableDisableReaction::SetIsActive);
}

void OnEnableDisableReaction::FireIf(bool wanted) const {
  // An object can be shown or hidden while there is no controller, hence the test.
  if (isActive && wanted && ReactionController::instance) ReactionController::instance->InvokeReaction(reactionID);
}

void TwoBoolsReaction::Describe(ClassInfo<TwoBoolsReaction>& info) {
  info.Field("reactionID", &TwoBoolsReaction::reactionID);
  info.Operation("SetFirstBool", &TwoBoolsReaction::SetFirstBool)
      .Operation("SetSecondBool", &TwoBoolsReaction::SetSecondBool)
      .Operation("SetFirstBlock", &TwoBoolsReaction::SetFirstBlock)
      .Operation("SetSecondBlock", &TwoBoolsReaction::SetSecondBlock);
}

void TwoBoolsReaction::Signal(bool& flag) {
  flag = true;
  // Once both flags are up, each further signal fires again.
  if (one && two) ReactionController::instance->InvokeReaction(reactionID);
}

void TwoBoolsReaction::SetFirstBlock() {
  three = true;
  // The second signal came first, so the whole scene is still ahead and no countdown is needed.
  if (four) return InputManager::instance->DisableInputsForDuration(kSceneSeconds);
  StopAllRoutines();
  Run(CountDown());
}

void TwoBoolsReaction::SetSecondBlock() {
  four = true;
  // `tempTime` is what the countdown has left: 2 seconds in, input is blocked for about 3.05; at
  // 4.8 seconds only 0.25 are left, so the minimum of 0.75 applies.
  if (three) InputManager::instance->DisableInputsForDuration(std::max(tempTime, kShortestBlock));
}

Routine TwoBoolsReaction::CountDown() {
  co_await Over(kSceneSeconds, [&](float t) { tempTime = Lerp(kSceneSeconds, 0, t); });
}
