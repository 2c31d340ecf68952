#include "economy/track/duplicate_object.h"

#include "engine/assets/describe.h"
#include "engine/widgets/box.h"
#include "level/level_order.h"

REGISTER_CLASS(DuplicateObject, Component);

namespace {

constexpr float kFieldWidth = 410;
/// The strip stretches with its window, which counts as this wide until the dialog has measured the screen.
constexpr float kWindowWidth = 2100;

}  // namespace

void DuplicateObject::Describe(ClassInfo<DuplicateObject>& info) {
  info.Field("field", &DuplicateObject::field).Field("margins", &DuplicateObject::margins);
}

void DuplicateObject::OnCreate() { Fill(); }

void DuplicateObject::Fill() {
  if (!fields.empty()) return;
  const auto placeAt = [this](SceneObject& child, float places) {
    Box::Of(child).SetAnchoredPosition({margins.x + kFieldWidth * places, 0});
  };
  // The strip keeps its length and its own children while the fields come and go.
  if (!std::exchange(measured, true)) {
    count = static_cast<int>(LevelOrder::instance->defaultLevels.size());
    for (const Ref<SceneObject> trailing : object->Children()) placeAt(*trailing, static_cast<float>(count));
    Box& strip = Box::Of(*object);
    strip.SetExtraSize({kFieldWidth * static_cast<float>(count) - kWindowWidth, strip.ExtraSize().y});
  }
  if (count == 0) return;

  const Ref<SceneObject> model = field.Instantiate(object);
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> copy = i == 0 ? model : model->Copy(object);
    copy->name = fmt::format("Field{}", i + 1);
    copy->SetSiblingIndex(i);
    placeAt(*copy, static_cast<float>(i) + 0.5f);
    fields.push_back(copy);
  }
}

void DuplicateObject::Empty() {
  // They go only at the end of the frame, as the hiding of the dialog has yet to tell their own components. Meanwhile
  // they are hidden beside the strip, so that a dialog opened again at once has fields of its own, and they go with the
  // dialog if it is destroyed first. As the game closes, they may have gone already with the rest of what was made in
  // play.
  for (const Ref<SceneObject> copy : std::exchange(fields, {})) {
    if (!copy) continue;
    copy->SetActive(false);
    copy->SetParent(object->Parent(), Keep::Local);
    copy->Destroy();
  }
}

float DuplicateObject::NeededWidth() const { return margins.x + kFieldWidth * static_cast<float>(count) + margins.y; }
