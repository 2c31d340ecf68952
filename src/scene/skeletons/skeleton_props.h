// Two small helpers for objects that go with a skeleton.
#pragma once

#include <string>

#include "engine/core/component.h"

/// Keeps an object turned like the picture in a slot of its own object's skeleton.
class AttachToSpineCustom : public Component {
 public:
  static void Describe(ClassInfo<AttachToSpineCustom>& info);
  void OnStart() override;
  void OnFrame() override;

 private:
  /// It does nothing until a bone is named.
  std::string bone;
  std::string slotName;
  Ref<SceneObject> target;

  float originalAngle = 0;
};

/// Lowers its object by one unit, and puts it back.
class AquariumSpineAnim : public Component {
 public:
  static void Describe(ClassInfo<AquariumSpineAnim>& info);

  void MoveDown() { object->SetLocalPosition(initialPosition + Vec3(0, -1, 0)); }
  void ReturnToInitialPosition() { object->SetLocalPosition(initialPosition); }

 private:
  Vec3 initialPosition{0};
};
