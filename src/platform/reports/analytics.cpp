/*
 * Writes events and user properties to one file and breadcrumbs, attribution and social events to
 * a file each, and notes the events in Trace too. Only events, properties and breadcrumbs are
 * dropped here while the settings fail "analytics". The attribution and social calls write without
 * such a check, so callers that care ask IsAttributionStopped or IsSocialInitialized first.
 */
#include "platform/reports/analytics.h"

#include "engine/core/log.h"

Analytics::Analytics(const Settings& settings, const std::filesystem::path& dataFolder)
    : Service(settings),
      events(dataFolder / "reports/analytics.jsonl"),
      breadcrumbs(dataFolder / "reports/breadcrumbs.jsonl"),
      attribution(dataFolder / "reports/attribution.jsonl"),
      social(dataFolder / "reports/social.jsonl") {}

void Analytics::LogEvent(std::string_view name, const ReportValues& parameters) {
  if (settings.Fails("analytics")) return;
  events.Add("event", name, parameters);
  Trace::Note("event", name);
}

void Analytics::SetUserProperty(std::string_view name, const std::string& value) {
  if (!settings.Fails("analytics")) events.Add("property", name, {{"value", value}});
}

void Analytics::Breadcrumb(std::string_view text) {
  if (!settings.Fails("analytics")) breadcrumbs.Add("breadcrumb", text);
}

void Analytics::LogAttributionEvent(std::string_view name, const ReportValues& values) {
  attribution.Add("event", name, values);
  Trace::Note("event", fmt::format("attribution:{}", name));
}

Request<> Analytics::InitializeSocial() {
  // The flag turns true when the answer falls due, after the lag in the settings, and stays false
  // when they fail "social".
  return Do("social", [this] { socialInitialized = true; });
}

void Analytics::LogSocialEvent(std::string_view name, const ReportValues& parameters) {
  social.Add("event", name, parameters);
  Trace::Note("event", fmt::format("social:{}", name));
}
