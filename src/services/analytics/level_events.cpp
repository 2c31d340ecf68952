/*
 * Checks each reaction that fires against an ordered list of steps and sends the matching step to
 * analytics. OnStart subscribes ReactionFired, which then does the matching, the marking and the
 * naming. LogToFirebase skips the list and passes on the name it is given.
 */
#include "services/analytics/level_events.h"

#include "engine/assets/describe.h"
#include "level/level_manager.h"
#include "level/single_level.h"
#include "scene/reactions/reaction_controller.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(LevelEvents, Component);

void LevelEvents::SingleLevelEvent::Describe(ClassInfo<SingleLevelEvent>& info) {
  info.Field("reactionId", &SingleLevelEvent::reactionId)
      .Field("stepName", &SingleLevelEvent::stepName)
      .Field("logToFirebase", &SingleLevelEvent::logToFirebase)
      .Field("logToFlurry", &SingleLevelEvent::logToFlurry);
}

void LevelEvents::Describe(ClassInfo<LevelEvents>& info) {
  info.Field("levelEvents", &LevelEvents::levelEvents)
      .Operation("LogToFirebase", &LevelEvents::LogToFirebase)
      .Operation("SetUpLogger", &LevelEvents::SetUpLogger);
}

void LevelEvents::OnStart() { ReactionController::instance->hint.Add(this, &LevelEvents::ReactionFired); }

void LevelEvents::LogToFirebase(const std::string& eventName) {
  EventLoggingController::instance->LogujFirebase(eventName);
}

void LevelEvents::ReactionFired(const std::string& reactionId, CompletionType completionType) {
  if (completionType != CompletionType::Normal) return;
  const auto step = std::ranges::find(levelEvents, reactionId, &SingleLevelEvent::reactionId);
  // The search stops at the first entry with this id, so ids need to be unique in the list. With
  // steps A, B, C and only A logged, C is refused and B passes.
  if (step == levelEvents.end() ||
      !std::all_of(levelEvents.begin(), step, std::mem_fn(&SingleLevelEvent::eventLogged))) {
    return Log::Info("<color=white>Log_Event, FAILED : {} </color>", reactionId);
  }
  // Marked before the two flags are read, so a step with both off is sent nowhere yet still lets
  // the next one pass.
  if (std::exchange(step->eventLogged, true)) return;

  std::string eventName = "details_World_" + LevelManager::instance->singleLevel->levelName;
  std::ranges::replace(eventName, '.', '_');
  if (step->logToFlurry) Log::Info("log level event: {} param: {}", eventName, step->stepName);
  if (step->logToFirebase) EventLoggingController::instance->LogujFirebaseParam(eventName, step->stepName);
}
