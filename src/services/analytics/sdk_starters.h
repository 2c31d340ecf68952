// The components that start outside analytics kits. Only the social one has anything to do in this build.
#pragma once

#include <string>

#include "engine/core/component.h"

/// Starts the social service, reports that the game was opened, and holds time while that service covers the game.
class FacebookController : public Component {
 public:
  static inline Instance<FacebookController> instance;

  static void Describe(ClassInfo<FacebookController>& info);
  void OnCreate() override;

  void LogEvent(const std::string& s1, const std::string& s2);

 private:
  void GameShown(bool shown);

  float tempTimescale = 1;
};

class FlurryStart : public Component {
 public:
  /// The "analyticsKey" setting. It is a secret: never log it.
  static const std::string& FLURRY_API_KEY();
};

class SoomlaController : public Component {};
