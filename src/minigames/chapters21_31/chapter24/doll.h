// A dressing doll: a button beside each of its places for clothes cycles through that place's garments, the new one
// sliding in from the right and the old one out to the left. It is dressed once every place shows its garment.
#pragma once

#include "minigames/chapters21_31/chapter24/position_update.h"
#include "minigames/framework/mini_game_input_controller.h"

struct ClothingObject {
  static void Describe(ClassInfo<ClothingObject>& info);
  void Switch() {
    previousId = currentId;
    currentId = GetNextId();
  }
  int GetNextId() const { return currentId + 1 == std::ssize(clothes) ? 0 : currentId + 1; }
  int GetCurrentId() const { return currentId; }
  int GetPreviousId() const { return previousId; }
  bool IsFinished() const { return currentId == winId; }

  std::string clothId;
  std::vector<Ref<SceneObject>> clothes;
  int winId = 0;
  Ref<SceneObject> rightSide, normalPos, leftSide;
  int currentId = 0;
  int previousId = 0;
};

class Lutka_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Lutka_MG>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  /// Garments cut short by closing land at once.
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SwitchClothes(const std::string& id);
  ClothingObject* GetClothingByString(const std::string& id);
  void Finish(bool forced);

  std::vector<ClothingObject> clothes;
  std::vector<Ref<SceneObject>> buttons;
  float MOVE_SPEED = 12;
  Ref<SceneObject> normalObj, skipObj;

 private:
  Routine _Finish();
  /// The garment sets off anew; a move that it still had is dropped, so that two never pull against each other.
  void MoveTo(const Ref<SceneObject>& garment, const Ref<SceneObject>& place);

  std::vector<PositionUpdate> positionUpdates;
  double cooldown = 0;
  bool finished = false;
};
