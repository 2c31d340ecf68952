/*
 * Fires the listed reaction ids in turn, over and over, as Simulation, so that only entries made
 * for that type answer. One routine does it all, and a refresh stops it before starting another,
 * which keeps two rounds from overlapping.
 */
#include "scene/reactions/reaction_simulator.h"

#include "engine/assets/describe.h"
#include "scene/reactions/reaction_controller.h"

REGISTER_CLASS(ReactionSimulator, Component);

void ReactionSimulator::ReactionSession::Describe(ClassInfo<ReactionSession>& info) {
  info.Field("reactionId", &ReactionSession::reactionId)
      .Field("minPause", &ReactionSession::minPause)
      .Field("maxPause", &ReactionSession::maxPause);
}

void ReactionSimulator::Describe(ClassInfo<ReactionSimulator>& info) {
  info.Field("initialDelay", &ReactionSimulator::initialDelay).Field("sessions", &ReactionSimulator::sessions);
  info.Operation("StopAnims", &ReactionSimulator::StopAnims)
      .Operation("RefreshSimulator", &ReactionSimulator::RefreshSimulator);
}

void ReactionSimulator::StopAnims() {
  StopAllRoutines();
  SetEnabled(false);
}

void ReactionSimulator::RefreshSimulator() {
  StopAnims();
  // On a hidden object the refresh only stops the old round.
  if (object->IsActive()) Run(StartSessions());
}

Routine ReactionSimulator::StartSessions() {
  co_await Seconds(initialDelay);
  // With no sessions the routine ends here; otherwise it would spin without ever reaching a wait.
  while (!sessions.empty()) {
    for (const ReactionSession& session : sessions) {
      ReactionController::instance->InvokeReaction(session.reactionId, CompletionType::Simulation);
      co_await Seconds(Rng().Range(session.minPause, session.maxPause));
    }
  }
}
