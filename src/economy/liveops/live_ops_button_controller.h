// The button to the live event. It shows that one can be joined, how long the joined one has left, or that a prize
// waits; with no event or no network it is gone.
#pragma once

#include "engine/core/component.h"

class Text;

class LiveOpsButtonController : public Component {
 public:
  enum class ButtonState { Disabled, PreStart, OptedIn, Finished };

  static void Describe(ClassInfo<LiveOpsButtonController>& info);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

  void LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished);
  void LiveEventsButtonClick();

  /// Shared, so that a button that appears later starts with the right look.
  static inline Static<ButtonState> buttonState;

 private:
  void ShowLook(ButtonState look);
  Routine WaitForNetCheckup();

  Ref<SceneObject> buttonObject, holder, timerHolder, badge, collectRewardHolder;
  /// Optional: shields what lies behind the button.
  Ref<SceneObject> blocker;
  Ref<Text> timertext, badgetext;
  /// The next invitation counts as an impression.
  bool analyticsEventControl = true;
};
