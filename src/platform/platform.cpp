/*
 * Builds the services as members of one object and makes it reachable through Get. Members are
 * constructed in the order of their declaration, so the data folder and the settings exist before
 * the services that take them.
 */
#include "platform/platform.h"

Platform::Platform(const std::filesystem::path& folder, const std::string& version, Desktop desktop)
    : dataFolder(folder),
      settings(Settings::Load(dataFolder.Path())),
      preferences(dataFolder.Path()),
      device(settings, dataFolder.Path(), version, desktop),
      network(settings),
      content(settings, dataFolder.Path(), network),
      remoteConfig(settings, dataFolder.Path(), network),
      database(settings, dataFolder.Path()),
      analytics(settings, dataFolder.Path()),
      tuner(settings, dataFolder.Path()),
      consent(settings),
      defaultAds(settings, "LocalAds"),
      regionalAds(settings, "LocalRegionalAds"),
      profile(settings),
      savedGames(settings, dataFolder.Path()),
      notifications(settings) {
  // Set after the members are built, so one that throws does not leave Get with a half-made
  // Platform.
  current = this;
  notifications.Restore();
}

Platform::~Platform() { current = nullptr; }

Platform& Platform::Get() {
  if (!current) throw std::logic_error("there is no Platform; a test that needs one derives from PlatformTest");
  return *current;
}
