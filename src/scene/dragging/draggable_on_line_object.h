// DraggableOnLineObject: a bolt or drawer that slides along a straight line.
#pragma once

#include "scene/interactables/clickable_object.h"

/// Once it has come far enough it fires its own interactable name as a reaction, and takes no more input.
class DraggableOnLineObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<DraggableOnLineObject>& info);
  void OnCreate() override { GetValue(); }
  void OnFrame() override;
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void InteractableClicked(Vec3 mousePos) override;

  /// Brings `value` up to date.
  void GetValue();
  void MoveToStartPos() { Run(MoveDraggableObject(startPosition, nullptr)); }
  /// Afterwards the hint hand points at `helperObj`, if one is given.
  void MoveToEndPos(Ref<SceneObject> helperObj) { Run(MoveDraggableObject(endPosition, helperObj)); }
  Routine MoveDraggableObject(Vec3 endPos, Ref<SceneObject> helperObj);
  void ReturnToStartPosition() { object->SetLocalPosition(objectStartPosition); }

  /// The line's ends, in its parent's space.
  Vec3 startPosition{-1, 0, 0}, endPosition{1, 0, 0};
  /// How much of the way it has come.
  float value = 0;
  /// The `value` at which it fires; negative for never.
  float triggerPoint = 0.75f;

 private:
  /// 0 for x, 1 for y.
  int Axis() const { return xIsPreferred ? 0 : 1; }
  void HandleTriggerPoint();
  Routine MoveToEnd();
  void Lock();

  /// It follows the pointer's x, not its y. A level line needs this.
  bool xIsPreferred = false;
  /// It ignores drags, and a tap sends it to the end.
  bool moveOnClick = false;

  bool startedAutoMove = false;
  Vec3 mouseStartPosition{0}, objectStartPosition{0};
};
