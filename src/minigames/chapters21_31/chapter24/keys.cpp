/*
 * Pairs keys by kind and removes them two at a time. Taps fill firstSelected and then
 * secondSelected; a matching pair sets remove, which shuts out further presses and lets OnFrame
 * fly the two together until Merge takes them out of keys. The finish depends on the length of
 * that list alone, read at the start of a frame.
 */
#include "minigames/chapters21_31/chapter24/keys.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/steps.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kFlySpeed = 15;
constexpr float kMeet = 0.5f;

std::string KindOf(const std::string& name) {
  const std::size_t first = name.find('-');
  const std::size_t second = first == std::string::npos ? first : name.find('-', first + 1);
  if (second == std::string::npos) return {};
  // "key-3-gold-1" gives "gold"; without a third dash the rest of the name is taken.
  return name.substr(second + 1, name.find('-', second + 1) - second - 1);
}

void TintKey(const Ref<SceneObject>& key, Color color) {
  if (const auto look = key->Get<Renderer>()) look->color = color;
}
}  // namespace

REGISTER_CLASS(Keys_MG, MiniGameInputController);

void Keys_MG::Describe(ClassInfo<Keys_MG>& info) {
  info.Field("keys", &Keys_MG::keys).Field("selectColor", &Keys_MG::selectColor);
}

void Keys_MG::Validate() {
  // Kinds are compared as plain text, so two keys with an empty kind would count as a pair.
  for (const Ref<SceneObject>& key : keys)
    if (KindOf(key->name).empty()) throw ContentError("a key's name gives its kind after its second \"-\"");
}

void Keys_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (remove) return;
  const Ref<SceneObject> pressed = hit.Object();
  if (!pressed || std::ranges::find(keys, pressed) == keys.end()) return;
  tempKey = pressed;
  BlockAnimation("press");
}

void Keys_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // The key chosen is the one that was pressed, whatever lies under the finger now; a drag selects
  // nothing.
  if (isClick && tempKey) SelectKey(tempKey, KindOf(tempKey->name));
  UnblockAnimation("press");
  tempKey = nullptr;
}

void Keys_MG::SelectKey(const Ref<SceneObject>& key, const std::string& id) {
  Puzzle::React("kljucClick");
  if (!firstSelected) {
    Select(key);
    return;
  }
  if (secondSelected) return;
  // A wrong second key only clears the choice and is not selected itself: after gold then silver,
  // the next tap starts a new pair. Tapping the selected key again lets go of it.
  if (KindOf(firstSelected->name) != id || key == firstSelected) {
    Deselect();
    return;
  }
  secondSelected = key;
  TintKey(key, selectColor);
  remove = true;
}

void Keys_MG::Select(const Ref<SceneObject>& keyToSet) {
  firstSelected = keyToSet;
  TintKey(keyToSet, selectColor);
}

void Keys_MG::Deselect() {
  // Needs a selected key, since TintKey uses it without a check.
  TintKey(firstSelected, Color{});
  firstSelected = nullptr;
}

void Keys_MG::Merge() {
  remove = false;
  for (const Ref<SceneObject>& key : {firstSelected, secondSelected}) {
    // Two keys go each time and OnFrame waits for exactly one, so the list has to start with an
    // odd count: 7, 5, 3, 1.
    std::erase(keys, key);
    key->SetActive(false);
  }
  firstSelected = secondSelected = nullptr;
}

void Keys_MG::OnFrame() {
  // Merge runs at the end of a frame, so the last pair is noticed on the next one. A pair merged
  // by OnDisable likewise waits for the next OnFrame.
  if (keys.size() == 1 && !finished) Finish(false);
  if (!remove || !firstSelected || !secondSelected) return;
  Steps::MoveTowards(firstSelected, secondSelected->Position(), kFlySpeed);
  Steps::MoveTowards(secondSelected, firstSelected->Position(), kFlySpeed);
  if (Distance(firstSelected->Position(), secondSelected->Position()) <= kMeet) Merge();
}

void Keys_MG::OnDisable() {
  MiniGameInputController::OnDisable();
  if (remove && firstSelected && secondSelected) Merge();
}

void Keys_MG::Finish(bool skip) {
  // The last key stays in view: of five, the first four are hidden. The test for an empty list
  // guards key + 1, which may not step past the end.
  if (skip && !keys.empty())
    for (auto key = keys.begin(); key + 1 != keys.end(); ++key) (*key)->SetActive(false);
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void Keys_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(true); }
