/*
 * Reads the version from the platform's device and, on creation, stores it for the session and
 * claims it as the starting version.
 */
#include "scene/version_controller.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"

REGISTER_CLASS(VersionController, Component);

std::string VersionController::GetCurrentVersion() { return std::to_string(Platform::Get().device.VersionCode()); }

std::string VersionController::GetCurrentVersionName() { return Platform::Get().device.VersionName(); }

void VersionController::OnCreate() {
  CURRENT_VERSION = GetCurrentVersion();
  // Claimed rather than set, because the entry stands for the version an installation began with.
  Prefs::Claim("start_version", CURRENT_VERSION);
  object->KeepAcrossScenes();
}
