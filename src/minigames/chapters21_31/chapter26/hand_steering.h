// Level 26.3: mechanical hands worked by a left and a right button. First each button, held, raises its side hand past
// its mark; then a lid opens and a central hand swings by itself, each tap setting its way, while a bar fills as long
// as the hand stays inside its window and drains twice as fast outside.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class DirectionButton_26_3 final : public Component {
 public:
  static void Describe(ClassInfo<DirectionButton_26_3>& info);
  void Press() { defaultSprite->SetActive(false); }
  void Release() { defaultSprite->SetActive(true); }

  bool left = false;
  Ref<SceneObject> defaultSprite;
};

class SideHand_26_3 final : public Component {
 public:
  static void Describe(ClassInfo<SideHand_26_3>& info);
  void OnStart() override;
  void OnFrame() override;
  void Move(float way);

  bool Finished = false;
  bool Moving = false;
  float upLimit = 0;
  float downLimit = 0;
  float moveSpeed = 60;
  bool left = false;
  float limit = 0;
  int side = 1;
};

class CentralHand_26_3 final : public Component {
 public:
  static void Describe(ClassInfo<CentralHand_26_3>& info);
  void OnStart() override;
  void OnFrame() override;
  void Move(float way);
  void PrintEA() { evo = object->LocalAngle(); }

  bool MovingRight = true;
  bool InPosition = false;
  float moveSpeed = 60;
  std::vector<float> leftRightLimits;
  float evo = 0;
};

class HandController_26_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<HandController_26_3>& info);
  void Validate() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void FirstPhaseControls();
  void SecondPhaseControls();
  void SecondPhase();
  void UpdateBar();
  void Finish();

  Ref<SideHand_26_3> leftHand, rightHand;
  Ref<CentralHand_26_3> centralHand;
  bool secondPhase = false;
  Ref<SceneObject> lid;
  Ref<DirectionButton_26_3> currentButton;
  Ref<DirectionButton_26_3> leftButton, rightButton;
  Ref<SceneObject> bar;
  float fillSpeed = 0.2f;
  Vec2 zeroFill{0, 1};
  Vec2 maxFill{1, 1};
  bool canClick = true;
};
