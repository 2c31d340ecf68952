// Level 16.5: keys made of bits that a finger turns one by one, and a button that carries the keys to the lock and
// back. When every bit stood at one of its good angles, the lock turns on to its next stage, each part with it, and a
// new key shows. Some parts are dragged rather than turned.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/turn_loop.h"
#include "minigames/framework/mini_game_input_controller.h"

class KljucController_16_5;

class KljucRotate_16_5 final : public Component {
 public:
  /// The angles, in degrees, at which a part is on its place in one stage of the lock.
  struct Angles {
    static void Describe(ClassInfo<Angles>& info);
    std::vector<float> goodAngles;
  };

  static void Describe(ClassInfo<KljucRotate_16_5>& info);
  void Validate() override;

  /// Sets `onPlace` from the part's angle, while it has a stage left and is turned rather than dragged.
  void CheckCombo();
  /// On to the next stage, with every bit below.
  void NextCombination();
  bool IsOnPlace(float angle) const;

  bool holdingObject = false;
  std::vector<Ref<KljucRotate_16_5>> childObjects;
  std::vector<Angles> allGoodAngles;
  bool onPlace = false;
  /// With more than one good angle, the two may not stand together.
  Ref<KljucRotate_16_5> keyPair;
  int currentCombination = 0;
};

class KljucButton_16_5 final : public Component {
 public:
  struct KeyValues {
    Vec3 keyPos{0};
    Vec3 keyScale{1};
  };

  static void Describe(ClassInfo<KljucButton_16_5>& info);
  void Validate() override;
  /// Sends the keys on their trip, unless they are on it already.
  void Click();

 private:
  /// Hosted by the button, which stays in view, so that the last trip also ends once the puzzle is solved.
  Routine MoveToKeyPos();

  Ref<SceneObject> kljucPos;
  float scaleSize = 1;
  std::vector<Ref<KljucRotate_16_5>> keys;
  std::vector<KeyValues> tempPositions;
  Ref<KljucRotate_16_5> keyToActivate;
  Ref<KljucController_16_5> instance;
  int ID = 0;
  float time = 0.3f;
  RoutineHandle tempCor;
};

class KljucController_16_5 final : public MiniGameInputController {
 public:
  KljucController_16_5();
  static void Describe(ClassInfo<KljucController_16_5>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("keys_16_5"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void CheckFinished();
  void Finish();

  bool finished = false;
  Ref<KljucRotate_16_5> tempKljucRotate;
  Ref<KljucButton_16_5> tempKljucButton;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  FingerTurn turn;
  TurnLoop loop;
  /// The parts whose places decide the end.
  std::vector<Ref<KljucRotate_16_5>> mainButtons;
  Ref<SceneObject> normalKeys;
  Ref<SceneObject> skipKeys;
};
