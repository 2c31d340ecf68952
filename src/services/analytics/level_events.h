// Part of a level: turns its reactions into analytics steps, which count only in the order listed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "scene/reactions/reaction_controller.h"

class LevelEvents : public Component {
 public:
  struct SingleLevelEvent {
    static void Describe(ClassInfo<SingleLevelEvent>& info);

    std::string reactionId;
    std::string stepName;
    bool logToFirebase = true;
    bool logToFlurry = true;
    bool eventLogged = false;
  };

  static void Describe(ClassInfo<LevelEvents>& info);
  void OnStart() override;

  void LogToFirebase(const std::string& eventName);
  void SetUpLogger() {}

 private:
  void ReactionFired(const std::string& reactionId, CompletionType completionType);

  std::vector<SingleLevelEvent> levelEvents;
};
