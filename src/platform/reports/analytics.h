// Where analytics, attribution, social events and crash breadcrumbs go: files under reports/ in the data folder.
// Nothing leaves the machine. The game reports through EventLoggingController; only breadcrumbs come here directly.
#pragma once

#include <filesystem>

#include "engine/core/event.h"
#include "platform/reports/report_file.h"
#include "platform/service.h"

class Analytics : public Service {
 public:
  Analytics(const Settings& settings, const std::filesystem::path& dataFolder);

  void LogEvent(std::string_view name, const ReportValues& parameters = {});
  void SetUserProperty(std::string_view name, const std::string& value);

  /// A note of what the game is doing, to be read after a crash.
  void Breadcrumb(std::string_view text);

  bool IsAttributionStopped() const { return settings.Fails("attribution"); }
  void LogAttributionEvent(std::string_view name, const ReportValues& values = {});

  Request<> InitializeSocial();
  bool IsSocialInitialized() const { return socialInitialized; }
  void LogSocialEvent(std::string_view name, const ReportValues& parameters = {});
  void ActivateSocialApp() { LogSocialEvent("app_activated"); }
  /// With false when a screen of the social service covers the game, and true when it has gone.
  Event<bool> gameShown;

 private:
  ReportFile events, breadcrumbs, attribution, social;
  bool socialInitialized = false;
};
