// CollectableObject: a thing that the player picks up, and that flies into its slot in the inventory bar.
#pragma once

#include "scene/interactables/clickable_object.h"

enum class SoundItem;

/// Its first child is its look in the scene; a second one is its look in flight and when dragged from the bar.
class CollectableObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<CollectableObject>& info);
  void OnCreate() override;
  void OnStart() override;
  void InteractableClicked(Vec3 mousePos) override;

  /// Gives it to the player without a tap, whether or not a task waits for that.
  void AutoCollect();
  void MoveToAssetbar();
  /// The same with no flight.
  void ShowInAssetbar();

  void fixTargetPosition(int times);
  void ResetColliderTo(float size);
  void SetGraphics(Ref<SceneObject> look) { graphics = look; }
  void SetAssetbarSprite(Ref<SceneObject> look) { ToAssetbarSprite = look; }

 private:
  void HandOver();
  void PlayPickUpSound() const;
  void MakeRoomInBar() const;
  Routine ScaleUpAndMoveToAssetbar();
  Routine GrowToMiddleOfView();
  Routine Pulse();
  Routine FlyIntoSlot();

  float toAssetBarScale = 2;
  /// In flights a second.
  float moveSpeed = 4.5f;
  /// What a side of the tap area becomes if it is less than a unit.
  float defaultSize = 1.1f;
  bool overrideCollectSound = false;
  SoundItem overrideSound{};

  Ref<SceneObject> graphics, ToAssetbarSprite;
  Vec3 originalScale{1}, startPosition{0}, targetPosition{0};
};
