// The mailbox of level 2.5, which opens to a run of left and right presses.
#pragma once

#include "minigames/framework/mechanics/held.h"

/// Its first child is its look at rest, and its second its look when pressed.
class Button2_5 : public Component {
 public:
  static void Describe(ClassInfo<Button2_5>& info);

  void MouseDown();
  void MouseUp();

  /// 0 is the left button, anything else the right.
  int index = 0;
};

/// Nothing is ever wrong: it opens as soon as the latest presses spell the code.
class MailBox2_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MailBox2_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The button under a point of the screen, if any.
  Ref<Button2_5> RaycastInteractable(Vec3 position) const;

 private:
  void ButtonClicked(int index);

  std::string code = "LRRLLLRL";

  Held<Button2_5> tempBlock;
  std::string currentCode;
};
