// Level 26.3: six number windows round an arrow, and one button. Only the window the arrow points at is open, and a tap
// steps its number; the button swings the arrow on to the next window. Every window must show its own number.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Button_26_3 final : public Component {
 public:
  static void Describe(ClassInfo<Button_26_3>& info);
  void Validate() override;
  void OnStart() override { pressedSprite = object->Child(0); }
  void Press() { pressedSprite->SetActive(true); }
  void Release() { pressedSprite->SetActive(false); }

  Ref<SceneObject> pressedSprite;
};

class Slot_26_3 final : public Component {
 public:
  static void Describe(ClassInfo<Slot_26_3>& info);
  void Validate() override;
  void OnStart() override;

  void ChangeNumber();
  void Activate();
  void Deactivate();

  bool Correct = false;
  Ref<SceneObject> lid;
  int currentIndex = 0;
  int finishIndex = 0;
  std::vector<Ref<SceneObject>> numbers;
  Ref<Collider> myCollider;
};

class PuzzleKeypad_26_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleKeypad_26_3>& info);
  void Validate() override;
  void OnFrame() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool GameCompleted() const;

 private:
  void RotateDisc(Ref<SceneObject> disc, float speed, float side);
  Routine SmoothRotate();
  /// The arrow at the next window, that window open.
  void Land();
  void Finish();

  Ref<SceneObject> arrow;
  float degreesPerSecond = 270;
  Ref<Button_26_3> buttonObject;
  std::vector<Ref<Slot_26_3>> slots;
  Ref<SceneObject> leftDisc, rightDisc;
  int currentSlotIndex = 0;
  Ref<Button_26_3> button;
  Ref<Slot_26_3> currentSlot;
  bool canClick = true;
  float restAngle = 0;
  bool turning = false;
};
