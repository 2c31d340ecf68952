/*
 * Times loads between a start and a stop call and files them beside the annotations, once Start
 * has found that the settings let the tuner run.
 */
#include "platform/reports/performance_tuner.h"

PerformanceTuner::PerformanceTuner(const Settings& settings, const std::filesystem::path& dataFolder)
    : Service(settings), reports(dataFolder / "reports/performance.jsonl") {}

bool PerformanceTuner::Start() {
  started = !settings.Fails("tuner");
  return started;
}

void PerformanceTuner::Annotate(Annotation annotation) {
  if (started) reports.Add("event", "annotation", {{"stage", annotation.stage}, {"level", annotation.level}});
}

int PerformanceTuner::StartRecordingLoad(Annotation annotation) {
  // Loads are noted even before Start, because only the stop looks at `started`.
  loads[++lastHandle] = {annotation, Clock::Real()};
  return lastHandle;
}

void PerformanceTuner::StopRecordingLoad(int handle) {
  // The entry leaves the map whether or not it is filed, so an unknown or repeated handle does
  // nothing.
  const auto entry = loads.extract(handle);
  if (!entry || !started) return;
  const auto& [annotation, startedAt] = entry.mapped();
  const std::string kind = "loading_time";
  reports.Add("event", kind,
              {{"stage", annotation.stage}, {"level", annotation.level}, {"seconds", Clock::Real() - startedAt}});
  uploaded.Raise(kind);
}
