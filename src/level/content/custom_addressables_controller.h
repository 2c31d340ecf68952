// CustomAddressablesController: an aid to making content. It logs the sounds that a level's objects can play, and
// gives the level's items their rows in the table of names.
#pragma once

#include <string>

class SceneObject;

class CustomAddressablesController {
 public:
  static void TagAddressableWithLabel(const std::string& sound, const std::string& levelLabel);
  /// For the object and all below it, hidden or not.
  static void TagSoundsForPrefab(const std::string& level, const SceneObject& top);
  /// For the whole scene.
  static void TagSoundsForLevel(const std::string& level);
  /// Does nothing unless the object is the slot of an item that can be selected.
  static void GetSelectableNameFromPrefab(const std::string& level, const SceneObject& slot);
};
