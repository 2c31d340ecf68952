// AddressablesHolder: an empty object of the main scene that receives one kind of a level's content.
#pragma once

#include "engine/core/component.h"

class SingleLevel;

class AddressablesHolder : public Component {
 public:
  /// Each name is the label that content of that kind carries.
  enum class AddressableType {
    InteractableAssets,
    ZoomZoneAssets,
    AssetBarAssets,
    ActionListeners,
    CraftingAssets,
    Environment,
    LevelUniqueEnvironment,
  };

  static void Describe(ClassInfo<AddressablesHolder>& info);

  /// A template belongs here when it has all of these. Scenery is shared by the levels of a world.
  std::vector<std::string> LabelsFor(const SingleLevel& level) const;

  AddressableType type = AddressableType::InteractableAssets;
};
