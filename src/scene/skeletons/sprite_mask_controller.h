// Ties a sprite mask to the object that it masks, when the two come from different templates in either order.
#pragma once

#include "engine/core/component.h"

class SpriteMask;

class SpriteMaskController : public Component {
 public:
  void OnCreate() override;

  void RegisterMask(Ref<SpriteMask> mask);
  void RegisterMaskableObject(Ref<SceneObject> obj);

  static inline Instance<SpriteMaskController> instance;

 private:
  void Link();

  Ref<SpriteMask> currentMask;
  Ref<SceneObject> currentMaskable;
};

/// Offers its object as the one to be masked.
class RegisterMaskable : public Component {
 public:
  void OnStart() override;
};
