/*
 * Searches, moves and relayers scene objects without keeping any state. TweenLocal is a routine
 * that spans frames, so its object may vanish midway; the other helpers finish within the call.
 */
#include "scene/utilities/extension_methods.h"

#include "engine/assets/describe.h"

void ExtensionMethods::Describe(ClassInfo<ExtensionMethods>& info) {
  info.Operation("TweenLocal", &ExtensionMethods::TweenLocal).Operation("SetLayer", &GameObjectExtension::SetLayer);
}

std::vector<Ref<SceneObject>> ExtensionMethods::FindChildren(Ref<SceneObject> top, std::string_view nameOfChild,
                                                             bool inactiveAlso) {
  auto found = top->Tree(inactiveAlso ? Hidden::Include : Hidden::Skip);
  // Only exact matches stay, and erasing in place keeps the order in which the tree listed them.
  std::erase_if(found, [&](Ref<SceneObject> member) { return member->name != nameOfChild; });
  return found;
}

Routine ExtensionMethods::TweenLocal(Ref<SceneObject> moved, Vec3 endPosition, float duration) {
  const Vec3 start = moved->LocalPosition();
  // A duration of 0 or less skips the loop, and with it the division, and jumps straight to the
  // end position.
  for (float elapsed = 0; moved && elapsed < duration;) {
    co_await EndOfFrame();
    elapsed += Clock::RealDelta();
    // Tested again because the object may have been destroyed during the wait.
    if (moved) moved->SetLocalPosition(Lerp(start, endPosition, elapsed / duration));
  }
  // The last step rarely lands on the duration exactly, so the end position is set outright.
  if (moved) moved->SetLocalPosition(endPosition);
}

void GameObjectExtension::SetLayer(Ref<SceneObject> parent, int layer, bool includeChildren) {
  for (const auto member : includeChildren ? parent->Tree() : std::vector{parent}) member->layer = layer;
}
