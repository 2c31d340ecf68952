// Small things of the throne room: a hanging lamp and its liana (7.2), the pool's wheel (7.3) and the gold (7.4).
#pragma once

#include "scene/interactables/interactable_object.h"

/// Swings towards the finger, and stays as it is left.
class Kandilo7_2 : public InteractableObject {
 public:
  static void Describe(ClassInfo<Kandilo7_2>& info);
  void MouseDrag(Vec3 mousePosition) override;

 private:
  /// Only logged.
  bool enableSwing = true;
  float maxRotationZ = 0;
  /// Degrees for each unit that the finger is to the side.
  float rotationMultiplyer = 0;
};

/// Stretches with the lamp that it is tied to. It fits angles from 330 to 360 degrees.
class Lijana7_2 : public Component {
 public:
  static void Describe(ClassInfo<Lijana7_2>& info);
  void OnFrame() override;

 private:
  Ref<SceneObject> kandilo;
};

/// Each turn of the wheel fills or drains the pool, until it is full and has had its powder.
class CustomHint_7_3 : public Component {
 public:
  static void Describe(ClassInfo<CustomHint_7_3>& info);
  void TocakOkrenut();
  void SetPrahSipan() { prahSipan = true; }

 private:
  /// The pool is full; the powder is poured.
  bool punBazen = false, prahSipan = false;
};

/// Too heavy to lift: a sideways swipe shoves it to its spot, where it stays.
class Zlato7_4 : public InteractableObject {
 public:
  static void Describe(ClassInfo<Zlato7_4>& info);
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;

 private:
  void ObjectSwiped() { object->SetPosition(dropSpot->Position()); }

  /// In pixels.
  float swipeDistance = 0;
  Ref<SceneObject> dropSpot;
  Vec3 startPosition{0};
};
