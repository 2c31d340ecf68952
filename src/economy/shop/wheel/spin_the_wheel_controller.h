// The wheel's clock: a free spin every twelve hours and, in between, a spin for a video.
#pragma once

#include "engine/core/component.h"

class SpinTheWheelController : public Component {
 public:
  enum class WheelState { Disabled, FreeSpinAvailable, VideoAvailable, TimeLocked };

  static void Describe(ClassInfo<SpinTheWheelController>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override;

  void CheckSpinState();
  void MainSpinButtonClicked();
  void FreeSpinUsed();
  void TimerTick();
  /// Local time.
  Moment GetTimeOfNextAvailableFreeSpin() const;

  static inline Instance<SpinTheWheelController> instance;
  static inline Static<Event<>> wheelStateChanged, wheelTimeChanged;

  WheelState wheelState = WheelState::Disabled;
  double secondsToNewSpin = 0;

 private:
  void StartCountdown();

  Moment timeOfLastFreeSpin;
  int secondsBetweenFreeSpins = 12 * 60 * 60;
};
