// Level 24.3: a lock of rolling digit wheels under a sliding lid. A wheel's button rolls it on by one, the old digit
// sliding out below and the new one in from above; the lock opens once every wheel shows its digit.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

struct KeyNumber {
  static void Describe(ClassInfo<KeyNumber>& info);
  void Next();
  int NextIndex() const { return (currentIndex + 1) % 10; }
  bool IsFinished() const { return currentIndex == finishIndex; }

  int currentIndex = 0;
  int finishIndex = 0;
  std::vector<Ref<SceneObject>> numbers;
  Ref<SceneObject> upperPos, normalPos, lowerPos;
  Ref<SceneObject> previousNumber;
};

class Keypad_24_3_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Keypad_24_3_MG>& info);
  void Validate() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void UpdateNumberPositions(int index);
  bool IsFinished() const;
  void Finish();

  std::vector<KeyNumber> keynumbers;
  std::vector<Ref<SceneObject>> buttons;
  Ref<SceneObject> poklopac;
  std::vector<Ref<SceneObject>> poklopacPos;
  float changeSpeed = 8;
  float cooldown = 0.25f;

 private:
  void Smooth(const Ref<SceneObject>& piece, const Ref<SceneObject>& to) const;

  int currentPoklopacPos = 0;
  double _cooldown = 0;
  bool finished = false;
};
