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

void DuplicateObject::OnCreate() {
  count = static_cast<int>(LevelOrder::instance->defaultLevels.size());
  const auto placeAt = [this](SceneObject& child, float fields) {
    Box::Of(child).SetAnchoredPosition({margins.x + kFieldWidth * fields, 0});
  };
  for (const Ref<SceneObject> trailing : object->Children()) placeAt(*trailing, static_cast<float>(count));

  const Ref<SceneObject> first = field.Instantiate(object);
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> copy = i == 0 ? first : first->Copy(object);
    copy->name = fmt::format("Field{}", i + 1);
    copy->SetSiblingIndex(i);
    placeAt(*copy, static_cast<float>(i) + 0.5f);
  }
  Box& strip = Box::Of(*object);
  strip.SetExtraSize({kFieldWidth * static_cast<float>(count) - kWindowWidth, strip.ExtraSize().y});
}

float DuplicateObject::NeededWidth() const { return margins.x + kFieldWidth * static_cast<float>(count) + margins.y; }
