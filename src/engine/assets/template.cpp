/*
 * Holds an object's expanded data and has `TreeBuilder` make scene objects from it. Copies of a
 * template share one constant `Value`. Making goes in two steps, `Build` and then `Wake`, so that
 * changes can be made in between.
 */
#include "engine/assets/template.h"

#include <set>

#include "engine/assets/content.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/static.h"

namespace {

Static<std::set<std::string>> checkedFiles;

}  // namespace

Template Template::Load(std::string_view path) {
  Template loaded;
  loaded.file = Content::Locate(path, {}, ".json");
  loaded.source = Content::Document(loaded.file);
  return loaded;
}

Template Template::FromValue(Value object, std::string name) {
  Template made;
  made.source = std::make_shared<Value>(std::move(object));
  made.file = std::move(name);
  return made;
}

SceneObject& Template::Build(Ref<SceneObject> parent) const {
  if (!source) throw std::logic_error("an empty template was instantiated");
  return TreeBuilder::Build(*source, file, parent);
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const { return TreeBuilder::Wake(Build(parent)); }

Ref<SceneObject> Template::InstantiateAt(Vec3 position, float angle, Ref<SceneObject> parent) const {
  SceneObject& object = Build(parent);
  // Set after `Build`, which has attached the object to its parent, and before `Wake`.
  object.SetPosition(position);
  object.SetAngle(angle);
  return TreeBuilder::Wake(object);
}

void Template::ReadFrom(const Value& value, ReadContext& /*context*/) {
  if (value.IsNull()) {
    *this = {};
    return;
  }
  *this = value.IsString() ? Load(Content::LocateValue(value, ".json")) : FromValue(value, std::string(value.File()));
  // During a check, an object in place is built each time but a file just once. The path is noted
  // before `Build`, so a template that refers to itself finds it there and the recursion ends.
  if (Content::IsChecking() && (!value.IsString() || checkedFiles.insert(file).second)) Build({}).DestroyNow();
}
