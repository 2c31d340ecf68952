// Objects that follow a named holder, or move in under one. The holder may come with content that is loaded later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class FollowObjectHolder : public Component {
 public:
  static void Describe(ClassInfo<FollowObjectHolder>& info);
  void OnEnable() override;
  void OnDisable() override;

  std::string followObjectId;
};

class FollowObject : public Component {
 public:
  static void Describe(ClassInfo<FollowObject>& info);
  void OnStart() override;
  void OnFrame() override;

  void StartFallow() { doFollow = true; }
  void StopFallow() { doFollow = false; }
  /// Stops, and takes back its first rotation and scale; it stays where it is.
  void ReturnToOriginal();

 private:
  Routine FindTarget();

  Ref<SceneObject> target;
  std::string followObjectId;
  bool followOnEnable = true;
  bool followWithOffset = true;
  bool followRotation = false;
  bool followScale = false;
  bool doFollow = false;
  Vec3 offset{0};

  Vec3 originalRotation{0};
  Vec3 originalScale{1};
};

class ParentHolder : public Component {
 public:
  static void Describe(ClassInfo<ParentHolder>& info);
  void OnStart() override { parentHolders.emplace_back(this); }
  void OnDestroy() override { std::erase(parentHolders, this); }

  std::string parentId;

  static inline Static<std::vector<Ref<ParentHolder>>> parentHolders;
};

class ParentChange : public Component {
 public:
  static void Describe(ClassInfo<ParentChange>& info);
  void OnStart() override;

  void ReturnToOriginalParent();

 private:
  Routine FindParent();

  std::string parentId;
  Vec3 localPositionInParent{0};

  Ref<SceneObject> originalParent;
  Vec3 originalPosition{0};
  Vec3 originalRotation{0};
  Vec3 originalScale{1};
};
