// Level 24.3: a box of two halves, each a column of tiles that trade places when one is dragged onto another. The
// combine button lays the left half over the right one; the box shuts once no row then shows a gem.
#pragma once

#include "minigames/chapters21_31/chapter24/position_update.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

struct Plocica {
  static void Describe(ClassInfo<Plocica>& info);
  Plocica() = default;
  Plocica(Ref<SceneObject> tile, std::vector<bool> flags)
      : obj(tile), gems(flags), defaultGems(std::move(flags)), defaultObj(std::move(tile)) {}
  void Init() {
    defaultGems = gems;
    defaultObj = obj;
  }
  void Reset() {
    obj = defaultObj;
    gems = defaultGems;
  }

  Ref<SceneObject> obj;
  std::vector<bool> gems;
  Ref<SceneObject> defaultPosition;
  std::vector<bool> defaultGems;
  Ref<SceneObject> defaultObj;
};

class Kutija_Plocica final : public Component {
 public:
  static void Describe(ClassInfo<Kutija_Plocica>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  /// A move cut short by closing lands at once.
  void OnDisable() override;

  /// The dragged tile trades slots with the tile nearest to the drop point.
  void ChangePlaces(Ref<SceneObject> firstPlocica, Vec3 secondPlocicaPos);
  void ResetPlocice();
  Plocica* GetPlocicaByTransform(const Ref<SceneObject>& tile);
  Plocica* FindClosestPlocica(Vec3 lastPos, const Plocica* ignore);
  const std::vector<PositionUpdate>& getPositionUpdates() const { return positionUpdates; }

  std::vector<Plocica> ALL_PLOCICE;
  float MOVE_SPEED = 15;

 private:
  std::vector<PositionUpdate> positionUpdates;
};

struct KutijaSettings {
  static void Describe(ClassInfo<KutijaSettings>& info);
  Ref<Kutija_Plocica> getLeftPlocica() const { return plocicaL->Get<Kutija_Plocica>(); }
  Ref<Kutija_Plocica> getRightPlocica() const { return plocicaR->Get<Kutija_Plocica>(); }
  bool IsStarted() const;
  bool InCenter() const;
  bool IsNormalPosition() const;

  Ref<SceneObject> plocicaR, plocicaL;
  Ref<SceneObject> combineBtn, restartBtn;
  Ref<SceneObject> left, right, center;
  float moveSpeed = 10;
};

struct KutijaRow {
  static void Describe(ClassInfo<KutijaRow>& info);
  std::vector<bool> gems = std::vector<bool>(4, false);
};

class Kutja_24_3_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Kutja_24_3_MG>& info);
  void Validate() override;
  void OnFrame() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CombineGems();
  void ReverseCombineGems() { combine = false; }
  void ResetButton();
  void Finish(bool forced);

  KutijaSettings settings;
  std::vector<KutijaRow> gemRow = std::vector<KutijaRow>(4);

 private:
  /// The halves have met for this combine: the test and the rest at the centre.
  void Arrive();

  Ref<SceneObject> HELD_OBJ;
  FingerDrag drag;
  bool combine = false;
  /// This combine's arrival has run.
  bool arrived = false;
  bool finished = false;
};
