// Keys to pair: two keys of one kind tapped one after the other fly together and vanish, until a single key is left.
// A key's kind is the third part of its name, split at "-".
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Keys_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Keys_MG>& info);
  void Validate() override;
  void OnFrame() override;
  /// A pair cut short by closing meets at once.
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SelectKey(const Ref<SceneObject>& key, const std::string& id);
  void Select(const Ref<SceneObject>& keyToSet);
  void Deselect();
  void RemoveKeys() { remove = true; }
  void Finish(bool skip);

  std::vector<Ref<SceneObject>> keys;
  Color selectColor{1, 0.85f, 0.4f, 1};

 private:
  void Merge();

  Ref<SceneObject> firstSelected, secondSelected;
  Ref<SceneObject> tempKey;
  bool finished = false;
  bool remove = false;
};
