/*
 * Reports level activity to the platform's tuner as annotations that pair a stage with a number
 * worked out from the level's name. LevelStartedLoading runs a routine that opens a recording and
 * then waits on a flag; LevelLoaded raises that flag, and the routine closes the recording. The
 * flag and the routine's handle are shared by all loads, so one load is timed at a time.
 */
#include "services/gameservices/custom_performance_tuner_controller.h"

#include "engine/assets/describe.h"
#include "level/single_level.h"
#include "platform/platform.h"

REGISTER_CLASS(CustomPerformanceTunerController, Component);

namespace {

using Stage = CustomPerformanceTunerController::LoadingControll;

constexpr int kLevelsInChapter = 5;
constexpr int kLastNumberedChapter = 20;

PerformanceTuner& Tuner() { return Platform::Get().tuner; }

PerformanceTuner::Annotation AnnotationOf(Stage stage, const SingleLevel& level) {
  return {static_cast<int>(stage), CustomPerformanceTunerController::LevelValue(level.levelName)};
}

}  // namespace

int CustomPerformanceTunerController::LevelValue(const std::string& levelName) {
  // Names are compared as text. "3.2" matches at index 11, since 11 / 5 + 1 is 3 and 11 % 5 + 1 is
  // 2, and gives 12.
  for (int index = 0; index < kLastNumberedChapter * kLevelsInChapter; ++index) {
    if (levelName == fmt::format("{}.{}", index / kLevelsInChapter + 1, index % kLevelsInChapter + 1)) return index + 1;
  }
  return 0;
}

Routine CustomPerformanceTunerController::StartTuner() {
  co_await EndOfFrame();
  Log::Info("Android Performance Tuner started with code: {}", Tuner().Start() ? "Ok" : "Unavailable");
  Tuner().uploaded.Add(this,
                       [](const std::string& name) { Log::Info("Telemetry uploaded with request name: {}", name); });
}

void CustomPerformanceTunerController::LevelStartedLoading(Ref<SingleLevel> level,
                                                           LevelManager::TypeOfLoading /*loading*/) {
  // A load that was replaced never ends, and its timing would take the end of this one.
  timing.Stop();
  // Cleared before the routine starts; a true left by the previous level would end the wait at
  // once.
  levelDidLoad = false;
  timing = Run(TimeLoading(level));
}

Routine CustomPerformanceTunerController::TimeLoading(Ref<SingleLevel> level) {
  std::string digits = level->levelName;
  std::erase(digits, '.');
  Log::Info("level enum: Level{}", digits);
  const int handle = Tuner().StartRecordingLoad(AnnotationOf(Stage::LoadingLevel, *level));
  co_await Until([&] { return levelDidLoad; });
  Tuner().StopRecordingLoad(handle);
  Log::Info("time of loading: {}", handle);
}

void CustomPerformanceTunerController::LevelLoaded(Ref<SingleLevel> level) {
  levelDidLoad = true;
  Tuner().Annotate(AnnotationOf(Stage::LevelLoaded, *level));
}

void CustomPerformanceTunerController::LevelFinished(Ref<SingleLevel> level) {
  Tuner().Annotate(AnnotationOf(Stage::LevelFinished, *level));
}
