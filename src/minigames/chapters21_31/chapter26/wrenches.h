// Level 26.2: wrenches of three kinds lie about, and a counter of each kind shows how many are left. The kinds are
// taken in turn: a tap on a wrench of the kind being gathered fades it and counts down; a full kind switches its
// counter's icon and shows the next counter.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class FadeInOutSprite;

class Wrench_26_2 final : public Component {
 public:
  static void Describe(ClassInfo<Wrench_26_2>& info);
  void Validate() override;
  void OnStart() override { polyCol = Get<Collider>(); }

  void FadeOut();

  int ID = 0;
  Ref<FadeInOutSprite> fadeInOutSprite;
  Ref<Collider> polyCol;
};

class CountMachine_26_2 final : public Component {
 public:
  static void Describe(ClassInfo<CountMachine_26_2>& info);
  void Validate() override;
  void OnEnable() override;

  void Decrement();
  void SetNumber(int n);
  void SwitchIcons();

  std::vector<Ref<SceneObject>> numbers;
  Ref<SceneObject> icon, iconAfter;
  int currentIndex = 8;
};

class WrenchController_26_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<WrenchController_26_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Finish();

  std::vector<int> wrenchesNumber;
  std::vector<Ref<CountMachine_26_2>> counters;
  Ref<Wrench_26_2> tempWrench;
  int wrenchID = 0;
  bool finished = false;
};
