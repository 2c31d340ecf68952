/*
 * Turns a content record into a tree of scene objects, or duplicates a living tree, in passes.
 * Build lets Fill make the objects and components and queue the component fields in `unread`;
 * ReadComponents then reads those fields and validates last, when the whole tree exists. Copy
 * works likewise: CopyTree makes the twins, then their fields are remapped, then they are
 * validated. Both return a top still marked `building`, which Wake ends; LoadScene instead moves
 * the children out and activates them together.
 */
#include "engine/assets/tree_builder.h"

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/assets/expansion.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"

namespace {

// The check must come before the cast, as a `static_cast` down to Component is valid only for a
// class that derives from it.
std::unique_ptr<Component> NewComponent(const ClassData& data) {
  if (!data.create || !data.DerivesFrom(ClassData::Of(typeid(Component))))
    throw ContentError(data.name + " is no component");
  return std::unique_ptr<Component>(static_cast<Component*>(data.create().release()));
}

Vec3 VectorFrom(const Value& value, Vec3 fallback) {
  ReadPlain(fallback, value);
  return fallback;
}

// Climbs from `object` to `top`, which must be the object itself or one of its ancestors. A "knob"
// inside the top "door" gives "door/knob".
std::string PathFrom(const SceneObject& top, const SceneObject& object) {
  return &object == &top ? top.name : PathFrom(top, *object.Parent()) + "/" + object.name;
}

}  // namespace

SceneObject& TreeBuilder::NewTop(Ref<SceneObject> parent) {
  SceneObject& top = (parent ? *parent : Scene::Top()).AddChild(std::make_unique<SceneObject>());
  top.building = true;
  top.spawned = true;
  return top;
}

SceneObject& TreeBuilder::Build(const Value& source, const std::string& file, Ref<SceneObject> parent) {
  SceneObject& top = NewTop(parent);
  top.name = std::filesystem::path(file).stem();
  TreeBuilder builder;
  try {
    builder.Fill(top, source);
    builder.ReadComponents(top);
  } catch (const std::exception& error) {
    // The path is put together before DestroyNow, which takes away the objects it is read from.
    // `current` is set by then, as that is the first thing Fill does.
    const std::string place = PathFrom(top, *builder.current);
    top.DestroyNow();
    throw ContentError(fmt::format("{}: {}: {}", file, place, error.what()));
  }
  return top;
}

void TreeBuilder::Fill(SceneObject& object, const Value& source) {
  current = &object;
  if (const Value* name = source.Find("name")) object.name = name->String();
  if (object.name.find('/') != std::string::npos)
    throw ContentError("a name with \"/\" changes a template's child, and there is no template");
  // The object's own keys are done before its children are made, wherever "children" stands in the
  // record, so a child starts with the layer its parent ended up with. A source that is no record
  // is refused here by Keys.
  for (size_t i = 0; i < source.Keys().size(); ++i) FillProperty(object, source.Keys()[i], source.Members()[i]);
  const Value* children = source.Find("children");
  if (!children) return;
  for (const Value& childSource : children->AsList()) {
    if (const Value* removed = childSource.Find("remove"); removed && removed->Bool()) continue;
    SceneObject& child = object.AddChild(std::make_unique<SceneObject>());
    child.layer = object.layer;
    Fill(child, childSource);
  }
}

void TreeBuilder::FillProperty(SceneObject& object, const std::string& key, const Value& value) {
  if (key == "position") {
    object.SetLocalPosition(VectorFrom(value, object.LocalPosition()));
  } else if (key == "z") {
    object.SetLocalPosition(WithZ(object.LocalPosition(), value.Float()));
  } else if (key == "angle") {
    object.SetLocalAngles(value.IsNumber() ? Vec3(0, 0, value.Float()) : VectorFrom(value, Vec3(0)));
  } else if (key == "scale") {
    object.SetLocalScale(VectorFrom(value, Vec3(1)));
  } else if (key == "active") {
    object.activeSelf = value.Bool();
  } else if (key == "tag") {
    object.tag = value.String();
  } else if (key == "layer") {
    object.layer = LayerNamed(value.String());
  } else if (key == "components") {
    for (const std::string& className : value.Keys()) {
      const Value& fields = value.At(className);
      if (fields.IsNull()) continue;
      // What follows "#" is dropped: "Light#2" makes a Light. As the keys of a record are unique,
      // this is how one object gets two components of a class.
      const ClassData& data = ClassData::Named(className.substr(0, className.find('#')));
      // The pointer leads into the source, which must stay unchanged until ReadComponents is done.
      unread.push_back({object.Add(NewComponent(data)).Pointer(), &fields});
    }
  } else if (key != "name" && key != "children" && key != "labels" && key != "remove" && key != "before") {
    throw ContentError::Unknown(
        "an object has no key", key,
        {"name", "position", "angle", "scale", "active", "tag", "layer", "components", "children"});
  }
}

void TreeBuilder::ReadComponents(SceneObject& top) {
  for (const auto [component, fields] : unread) {
    current = component->object;
    ReadContext context{.object = component->object, .top = &top};
    const ClassData& data = ClassData::Of(*component);
    if (!fields->IsRecord()) fields->Refuse("the fields of " + data.name);
    Value trimmed;
    // "before" is taken out of a copy, which leaves the source as it was. If it was the sole key,
    // `trimmed` is an empty record and not null, so it is still the one that is read.
    if (fields->Find("before")) {
      trimmed = *fields;
      trimmed.Erase("before");
    }
    ReadFields(data.FieldsOf(*component), trimmed.IsNull() ? *fields : trimmed, context, data.name);
  }
  // A second loop, so that the fields of the whole tree have been read by the first Validate.
  for (const Unread& entry : unread) {
    current = entry.component->object;
    ContentError::At(ClassData::Of(*entry.component).name, [&] { entry.component->Validate(); });
  }
}

SceneObject& TreeBuilder::Copy(const SceneObject& source, Ref<SceneObject> parent) {
  // Made apart first, as the new parent may lie inside the source.
  SceneObject& top = NewTop({});
  CopyMap copies;
  std::vector<Twins> twins;
  CopyTree(source, top, copies, twins);
  // Remapping waits until `copies` knows the whole tree, since a field may refer to an object or
  // component that was copied after its own.
  for (const auto [original, copy] : twins) RemapFields(FieldsOf(*copy), copies);
  for (const auto [original, copy] : twins) copy->ValidateCopy(*original, copies);
  top.SetParent(parent, Keep::Local);
  return top;
}

void TreeBuilder::CopyTree(const SceneObject& source, SceneObject& copy, CopyMap& copies, std::vector<Twins>& twins) {
  copies.Add(source, copy);
  copy.name = source.name;
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.activeSelf = source.activeSelf;
  copy.position = source.position;
  copy.angles = source.angles;
  copy.scale = source.scale;
  for (const auto& component : source.components) {
    const ClassData& data = ClassData::Of(*component);
    Component& twin = *copy.Add(NewComponent(data));
    copies.Add(*component, twin);
    data.CopyFields(*component, twin);
    twins.push_back({component.get(), &twin});
  }
  for (const auto& child : source.children) {
    CopyTree(*child, copy.AddChild(std::make_unique<SceneObject>()), copies, twins);
  }
}

Ref<SceneObject> TreeBuilder::Wake(SceneObject& top) {
  const Ref<SceneObject> woken = &top;
  top.building = false;
  top.RefreshActivity();
  return woken;
}

void TreeBuilder::LoadScene(const std::string& name) {
  const std::string file = Content::Locate(name, {}, ".json");
  // Its expanded document, much the largest there is, is needed only while the scene is built.
  const Value document = ExpandFile(file);
  SceneObject& holder = Build(document, file, {});
  std::vector<Component*> affected;
  for (const Ref<SceneObject> object : holder.Children()) {
    Scene::Top().AddChild(object->Detach()).SpreadActivity(true, affected);
  }
  holder.DestroyNow();
  // The callbacks wait until the children are in place and the holder is gone, so that they meet
  // the finished scene.
  SceneObject::RunActivityCallbacks(affected);
}
