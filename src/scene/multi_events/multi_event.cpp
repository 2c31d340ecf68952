/*
 * Turns calls described in content into calls of registered operations. ReadFrom looks the
 * operation up once, by name and argument kinds, and converts the arguments into typed values;
 * Invoke then makes the call with those values and hands a routine it starts to the component or
 * to the shared host. MultiEvent either makes its calls at once or has InvokeInTurn make them one
 * after another.
 */
#include "scene/multi_events/multi_event.h"

#include "engine/assets/actions.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "scene/utilities/extension_methods.h"

namespace {

const std::pair<const std::type_info&, MultiType> kKinds[] = {
    {typeid(int), MultiType::Int},
    {typeid(std::string), MultiType::String},
    {typeid(bool), MultiType::Bool},
    {typeid(float), MultiType::Float},
    {typeid(double), MultiType::Double},
    {typeid(Color), MultiType::Color},
    {typeid(Vec2), MultiType::Vector2},
    {typeid(Vec3), MultiType::Vector3},
    {typeid(Vec4), MultiType::Vector4},
    {typeid(Ref<SceneObject>), MultiType::SceneObject},
    {typeid(Ref<Camera>), MultiType::Camera},
    {typeid(Ref<Collider>), MultiType::Collider},
    {typeid(Ref<Renderer>), MultiType::Renderer},
    {typeid(Ref<Material>), MultiType::Material},
    {typeid(Picture), MultiType::Texture},
};

// Takes the list by value, because the routine goes on after MultiEvent::Invoke has returned and
// must not depend on the event still being there.
Routine InvokeInTurn(std::vector<MultiCallback> callbacks) {
  for (const MultiCallback& callback : callbacks) {
    const RoutineHandle started = callback.Invoke();
    // The routine of each call is waited for, not just of those marked waitForIt. The extra frame
    // also separates calls that start no routine.
    co_await started;
    co_await NextFrame();
  }
}

}  // namespace

REGISTER_CLASS(MultiEventHost, Component);

void MultiArgument::Describe(ClassInfo<MultiArgument>& info) {
  info.Field("type", &MultiArgument::type).Field("value", &MultiArgument::value).Field("name", &MultiArgument::name);
}

MultiType MultiArgument::MultiTypeOf(const std::type_info& type) {
  for (const auto& [known, kind] : kKinds) {
    if (known == type) return kind;
  }
  return MultiType::Object;
}

// An object is its own transform.
bool MultiArgument::Fits(const TypeOps& parameter) const {
  return MultiTypeOf(parameter.type) == (type == MultiType::Transform ? MultiType::SceneObject : type);
}

void MultiCallback::Describe(ClassInfo<MultiCallback>& info) {
  info.Field("component", &MultiCallback::component)
      .Field("method", &MultiCallback::method)
      .Field("arguments", &MultiCallback::arguments)
      .Field("waitForIt", &MultiCallback::waitForIt)
      .Field("target", &MultiCallback::target);
}

void MultiCallback::ReadFrom(const Value& value, ReadContext& context) {
  ReadFields(FieldsOf(*this), value, context, "MultiCallback");
  if (!Receiver()) return;
  // The fields must be read first, since the receiver's class decides which operations there are.
  // Its own operations win over a matching extension, and extensions are tried for a component,
  // not for a bare target.
  operation = FindAmong(ClassData::Of(*Receiver()).AllOperations(), 0);
  isExtension = !operation && component;
  if (isExtension) operation = FindAmong(RecordData<ExtensionMethods>().AllOperations(), 1);
  if (!operation) return;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Parameter 0 of an extension is the receiver's object, so argument 0 belongs to parameter 1.
    const TypeOps& ops = *operation->parameters[i + (isExtension ? 1 : 0)];
    ops.read(values.emplace_back(Argument{ops.create(), &ops}).value.get(), arguments[i].value, context);
  }
}

const OperationData* MultiCallback::FindAmong(const std::vector<const OperationData*>& operations,
                                              size_t firstParameter) const {
  const auto fits = [](const MultiArgument& argument, const TypeOps* parameter) { return argument.Fits(*parameter); };
  for (const OperationData* candidate : operations) {
    const auto parameters = std::span(candidate->parameters).subspan(firstParameter);
    // The number of arguments has to match too, and no kind is converted: an Int argument does not
    // find a Float parameter. `firstParameter` must not exceed a candidate's parameter count, so
    // an extension has to take at least the object.
    if (candidate->name == method && std::ranges::equal(arguments, parameters, fits)) return candidate;
  }
  return nullptr;
}

void MultiCallback::Remap(const CopyMap& copies) {
  RemapFields(FieldsOf(*this), copies);
  // ReadFrom made these values from the arguments, so references inside them need remapping of
  // their own.
  for (Argument& argument : values) argument = Remapped(argument, copies);
}

Entity* MultiCallback::Receiver() const {
  // A component that is gone does not leave the call to its object.
  if (component.Identity() != EntityId{}) return component.Pointer();
  return target.Pointer();
}

RoutineHandle MultiCallback::Invoke() const {
  if (!operation || !Receiver()) return {};
  std::vector<Argument> given = values;
  // `component` can be followed here: ReadFrom marks a call as an extension for a component alone,
  // and Receiver has just found it.
  if (isExtension) given.insert(given.begin(), ArgumentOf(Ref(component->object)));
  Routine routine = operation->call(Receiver(), given);
  if (!routine) return {};
  // A routine started on a bare object has no component to run on and goes to the host.
  return (component ? *component : MultiEventHost::Instance()).Run(std::move(routine));
}

void MultiEvent::Describe(ClassInfo<MultiEvent>& info) { info.Field("callbacks", &MultiEvent::callbacks); }

void MultiEvent::Invoke() const {
  // One marked call is enough: if the second of three is marked, the second also waits for the
  // first.
  if (std::ranges::any_of(callbacks, &MultiCallback::waitForIt)) {
    MultiEventHost::Instance().Run(InvokeInTurn(callbacks));
    return;
  }
  for (const MultiCallback& callback : callbacks) callback.Invoke();
}

MultiEventHost& MultiEventHost::Instance() {
  if (!instance) instance = SceneObject::Create("MultiEventHost")->Add<MultiEventHost>();
  return *instance;
}
