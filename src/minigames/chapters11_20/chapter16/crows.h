// Level 16.4: four crows on the crypt's gate, a button that makes them caw a tune of eight, and a lock of digit
// wheels. The tune tapped back on the crows, or the lock's code, opens the gate.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mini_game_input_controller.h"

/// The button, a crow or a wheel, as its flags say. A crow's `ID` is its number, from 1; a wheel's is its hint step.
class VraneClick final : public CycleWheel {
 public:
  static void Describe(ClassInfo<VraneClick>& info);
  void Validate() override;

  bool IsButton() const { return button; }
  bool IsCrow() const { return !button && vranaClick; }

  /// A wheel's tap.
  void Click() { CycleWheel::Click("keypadClick"); }
  /// Plays the tune from its start.
  void ButtonClick();
  void ButtonPress() const;
  void ButtonRelease() const;
  void CancelCor() { tempCor.Stop(); }

 private:
  Routine vraneAnim();

  /// On the button, its raised top, hidden while the finger is on it.
  Ref<SceneObject> buttonPress;
  bool button = false;
  bool vranaClick = false;
  float delay = 0.75f;
  RoutineHandle tempCor;
};

class VraneKeypad final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<VraneKeypad>& info);
  void OnStart() override { ReportStarted("crows_16_4"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CrowTapped(int crow);
  void CancelTunes();

  /// The wheels of the lock.
  std::vector<Ref<VraneClick>> vraneClicks;
  /// Whose tunes any other tap stops: the button.
  std::vector<Ref<VraneClick>> vrane;
  /// The crows to tap, and how many of them this try has matched.
  TapSequence vraneOrder{2, 4, 1, 1, 2, 3, 1, 4};
  Ref<VraneClick> tempVraneClick;
  /// The lock is open: input is over. The tune alone leaves the lock as it is.
  bool finished = false;
};
