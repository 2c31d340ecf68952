// A picture cut into tiles and dealt at random. Two tiles change places when both are tapped, or when one is dragged
// onto the other.
#pragma once

#include "engine/assets/actions.h"
#include "minigames/framework/mini_game_input_controller.h"

class MinigameObject;

/// Content lays the tiles out solved. A skip does not finish it: the level's tasks must accept the skip.
class PuzzleSwitchPlacesController : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleSwitchPlacesController>& info);
  void OnStart() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

  std::vector<Ref<SceneObject>> allParts;
  /// The solution, by tile.
  std::vector<Vec3> finalLocalPositions;
  bool enableInteraction = false;

 private:
  struct Flight {
    Ref<SceneObject> part;
    Vec3 localPosition;
  };

  std::vector<Vec3> ShufflePositions() const;
  bool IsDraging(Vec3 position) const;
  void PartClicked(Ref<SceneObject> part);
  void CheckClosestPosition(Ref<SceneObject> part);
  /// Draws it above the tiles at rest, until all have landed.
  void Lift(Ref<SceneObject> part);
  void Launch(std::vector<Flight> moves);
  Routine GoToLocalPosition(Ref<SceneObject> part, Vec3 localPosition);
  void LandAll();
  void CheckFinish();

  bool switchPlacesOnClick = false;
  bool switchPlacesOnDrag = false;
  /// How near a dragged tile must come to another, in world units.
  float distanceFromOtherPosition = 0;
  /// For sounds: a tile is pressed; the tiles have come to rest.
  Actions onTaken, onLanded;

  Ref<SceneObject> pressed;
  Vec3 pressedLocalPosition{0};
  Vec3 inputPressedPosition{0};
  /// Seconds since the press.
  float deltaTime = 0;
  /// Chosen by a first tap.
  Ref<SceneObject> selected_1;
  std::vector<Ref<SceneObject>> lifted;
  std::vector<Flight> flights;
  size_t flightsEnded = 0;
  /// The one that was current at the last release: the check may come after the close-up has closed.
  Ref<MinigameObject> minigame;
};
