// DisableIfPlatform: hides its object in the stores where it does not belong.
#pragma once

#include "engine/core/component.h"
#include "scene/constants.h"

class DisableIfPlatform : public Component {
 public:
  static void Describe(ClassInfo<DisableIfPlatform>& info);
  void OnEnable() override;

 private:
  /// Hidden on these...
  std::vector<Constants::PlatformType> platformType;
  /// ...and, unless it is empty, on all but these.
  std::vector<Constants::PlatformType> notType;
};
