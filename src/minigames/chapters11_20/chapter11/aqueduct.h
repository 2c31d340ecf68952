// Level 11.5: the aqueduct. Water runs along the gutters that lie in an unbroken run from the first.
#pragma once

#include "engine/core/component.h"

class AkvaduktController final : public Component {
 public:
  static void Describe(ClassInfo<AkvaduktController>& info);
  void Validate() override;

  // Bound in the room, one for each gutter as it is dropped into place.
  void Oluk1Dropped();
  void Oluk2Dropped();
  void Oluk3Dropped();

  /// The water of each stage, from the first gutter on.
  std::vector<Ref<SceneObject>> waters;
  bool task1Finished = false;
  bool task2Finished = false;
  bool task3Finished = false;

 private:
  void RefreshWaters();
  void TurnOnWater(int index);
};
