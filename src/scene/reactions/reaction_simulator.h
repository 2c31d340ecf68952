// ReactionSimulator: keeps a scene alive by firing a round of idle reactions, with random pauses between them.
#pragma once

#include "engine/core/component.h"

class ReactionSimulator : public Component {
 public:
  struct ReactionSession {
    static void Describe(ClassInfo<ReactionSession>& info);

    std::string reactionId;
    float minPause = 0, maxPause = 0;
  };

  static void Describe(ClassInfo<ReactionSimulator>& info);
  /// Hiding the object ends the round, and showing it again does not bring it back.
  void OnStart() override { Run(StartSessions()); }

  void StopAnims();
  /// Begins again with the first session.
  void RefreshSimulator();

 private:
  Routine StartSessions();

  float initialDelay = 0.1f;
  std::vector<ReactionSession> sessions;
};
