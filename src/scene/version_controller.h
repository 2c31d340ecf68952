// VersionController: tells the running version, and remembers which one an installation began with.
#pragma once

#include "engine/core/component.h"

class VersionController : public Component {
 public:
  /// The version code in decimal.
  static std::string GetCurrentVersion();
  static std::string GetCurrentVersionName();

  void OnCreate() override;

  static inline Static<std::string> CURRENT_VERSION;
};
