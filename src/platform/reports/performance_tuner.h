// Keeps what the game was doing and how long its loads took, in reports/performance.jsonl.
#pragma once

#include <filesystem>
#include <map>

#include "engine/core/event.h"
#include "platform/reports/report_file.h"
#include "platform/service.h"

class PerformanceTuner : public Service {
 public:
  struct Annotation {
    int stage = 0;
    int level = 0;
  };

  PerformanceTuner(const Settings& settings, const std::filesystem::path& dataFolder);

  /// Answers whether it runs. Nothing is kept while it does not.
  bool Start();
  void Annotate(Annotation annotation);
  /// The result is the handle for `StopRecordingLoad`.
  int StartRecordingLoad(Annotation annotation);
  void StopRecordingLoad(int handle);

  /// With the kind of report that was filed.
  Event<const std::string&> uploaded;

 private:
  struct Load {
    Annotation annotation;
    double startedAt;
  };

  ReportFile reports;
  std::map<int, Load> loads;
  int lastHandle = 0;
  bool started = false;
};
