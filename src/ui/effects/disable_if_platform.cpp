/*
 * Switches its object off as it is enabled, if the platform is on the first list or missing from a
 * second list that has entries; with both lists empty the object stays.
 */
#include "ui/effects/disable_if_platform.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(DisableIfPlatform, Component);

void DisableIfPlatform::Describe(ClassInfo<DisableIfPlatform>& info) {
  info.Field("platformType", &DisableIfPlatform::platformType).Field("notType", &DisableIfPlatform::notType);
}

void DisableIfPlatform::OnEnable() {
  const auto isAmong = [](const auto& list) { return std::ranges::count(list, *Constants::platformType) > 0; };
  if (isAmong(platformType) || (!notType.empty() && !isAmong(notType))) object->SetActive(false);
}
