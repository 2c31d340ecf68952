/*
 * Resolves the names in tracks to places in the scene, and reads and writes those places. A
 * channel holds its target's identity and looks it up at each use, so a destroyed target makes
 * writes do nothing. `placement` marks a number of an object's position, angles or scale, `offset`
 * a component's field; a channel with neither is the object's activity. `NoteRest` has to run
 * before the scene value is changed, since `ReturnToRest` and the relative conversions build on
 * what it took.
 */
#include "engine/animation/channel.h"

#include "engine/assets/describe.h"

namespace {

// Relies on the axes of each group following one another in `Aspect`.
int Index(Aspect aspect, Aspect first) { return static_cast<int>(aspect) - static_cast<int>(first); }
bool IsAngle(Aspect aspect) { return aspect >= Aspect::AngleX && aspect <= Aspect::Angle; }

Vec3 With(Vec3 vector, int axis, float number) {
  vector[axis] = number;
  return vector;
}

/// Objects, or components where the path names a class.
std::vector<Entity*> Targets(const std::string& path, const ReadContext& context) {
  // A colon in the path asks for components, and any of `*?[` makes it a pattern that may match
  // several targets.
  const std::type_info& wanted = path.find(':') == std::string::npos ? typeid(SceneObject) : typeid(Component);
  const bool isPattern = path.find_first_of("*?[") != std::string::npos;
  std::vector<Entity*> targets;
  for (const EntityId id : isPattern ? context.FindMany(path, wanted) : std::vector{context.FindOne(path, wanted)}) {
    if (Entity* found = Entity::Find(id)) targets.push_back(found);
  }
  return targets;
}

SceneObject& ObjectOf(Entity& target) {
  // Anything that is not a component is taken to be a scene object, which holds for what `Targets`
  // returns.
  auto* component = dynamic_cast<Component*>(&target);
  return component ? *component->object : static_cast<SceneObject&>(target);
}

std::vector<Ref<Component>> ComponentsOf(Entity& target) {
  auto* component = dynamic_cast<Component*>(&target);
  return component ? std::vector{Ref(component)} : ObjectOf(target).GetAll<Component>();
}

ContentError NoSuchField(Entity& target, std::string_view field) {
  std::vector<std::string> known{"position", "angle", "scale", "active"};
  for (const Ref<Component> component : ComponentsOf(target)) {
    for (const FieldPlace& place : FieldsOf(*component)) known.push_back(*place.name);
  }
  return ContentError::Unknown(fmt::format("{} has nothing to animate called", ObjectOf(target).name), field, known);
}

}  // namespace

Channel::Channel(const Entity& owner, const TypeOps& type, std::optional<Aspect> ofPlacement)
    : target(owner.Identity()), ops(&type), placement(ofPlacement) {}

std::vector<Channel> Channel::OfAspect(const std::string& target, Aspect aspect, const ReadContext& context) {
  std::vector<Channel> channels;
  for (Entity* entity : Targets(target, context)) {
    if (!IsColor(aspect)) {
      channels.push_back(Channel(ObjectOf(*entity), OpsOf<float>(), aspect));
    } else if (const auto alpha = aspect == Aspect::Alpha ? Find(*entity, "alpha") : std::nullopt;
               alpha && alpha->NumberCount() == 1) {
      channels.push_back(*alpha);
    } else if (const auto color = Find(*entity, "color"); color && color->ops->type == typeid(Color)) {
      channels.push_back(color->Number(Index(aspect, Aspect::Red)));
    } else {
      throw NoSuchField(*entity, "color");
    }
  }
  return channels;
}

std::vector<Channel> Channel::OfField(const std::string& target, const std::string& field, const ReadContext& context) {
  std::vector<Channel> channels;
  for (Entity* entity : Targets(target, context)) {
    // "active" means the object's activity even where the target is a component, and hides any
    // field of that name.
    const auto channel = field == "active" ? Channel(ObjectOf(*entity), OpsOf<bool>()) : Find(*entity, field);
    if (!channel) throw NoSuchField(*entity, field);
    channels.push_back(*channel);
  }
  return channels;
}

std::optional<Channel> Channel::Find(Entity& objectOrComponent, std::string_view field) {
  // The first component that has the field wins; later ones with the same name are not reached.
  for (const Ref<Component> component : ComponentsOf(objectOrComponent)) {
    Entity& owner = *component;
    for (const FieldPlace& place : FieldsOf(owner)) {
      if (*place.name != field) continue;
      Channel channel(owner, *place.ops);
      // Measured from the `Entity` base, because `Address` adds it to the pointer that
      // `Entity::Find` gives. Measuring from another base could miss the field.
      channel.offset = static_cast<char*>(place.address) - reinterpret_cast<char*>(&owner);
      return channel;
    }
  }
  return std::nullopt;
}

// `Number` treats the fields counted here as floats in a row. A new type belongs here only if it
// is laid out that way.
int Channel::NumberCount() const {
  if (ops->type == typeid(float)) return 1;
  if (ops->type == typeid(Vec2)) return 2;
  if (ops->type == typeid(Vec3)) return 3;
  return ops->type == typeid(Color) || ops->type == typeid(Rect) ? 4 : 0;
}

Channel Channel::Number(int index) const {
  Channel number = *this;
  number.ops = &OpsOf<float>();
  // Number 2 of a `Rect` lies 8 bytes past its start, with floats of 4 bytes. `value()` throws for
  // a channel that has no field.
  number.offset = offset.value() + index * std::ptrdiff_t{sizeof(float)};
  return number;
}

bool Channel::IsSameAs(const Channel& other) const {
  // The type is not compared, so a whole field and its first number, which share an offset, count
  // as the same.
  return target == other.target && placement == other.placement && offset == other.offset;
}

void* Channel::Address() const { return reinterpret_cast<char*>(Entity::Find(target)) + offset.value(); }

void Channel::Remap(const CopyMap& copies) {
  target = copies(target);
  // The copy takes its own rest at the next `NoteRest`. The offset stays, as the copy's field lies
  // at the same place in its class.
  knowsRest = false;
  rest = latest = 0;
  restValue = {};
}

void Channel::NoteRest() {
  // The order of the test matters: the rest is marked as known only when the target exists.
  if (!Entity::Find(target) || std::exchange(knowsRest, true)) return;
  if (NumberCount() > 0) {
    rest = latest = Get();
  } else if (offset) {
    // The rest value is a separate instance, so later writes to the field leave it alone.
    restValue = {ops->create(), ops};
    ops->assign(restValue.value.get(), Address());
  } else {
    restValue = ArgumentOf(Ref<SceneObject>::FromIdentity(target)->IsActiveSelf());
  }
}

void Channel::ReturnToRest() {
  // A channel whose rest was never noted is left as it is.
  if (knowsRest) NumberCount() > 0 ? Set(rest) : Switch(restValue);
}

float Channel::Get() const {
  if (!Entity::Find(target)) return latest;
  if (!placement) return *static_cast<float*>(Address());
  const auto object = Ref<SceneObject>::FromIdentity(target);
  if (IsScale(*placement)) return object->LocalScale()[Index(*placement, Aspect::ScaleX)];
  // Continues from the number set last: with `latest` at 370 and the object reporting 10, the
  // result is 370, so a blend does not unwind the full turn.
  if (IsAngle(*placement)) return latest + AngleDelta(latest, object->LocalAngles()[Index(*placement, Aspect::AngleX)]);
  return object->LocalPosition()[Index(*placement, Aspect::X)];
}

void Channel::Set(float number) {
  if (!Entity::Find(target)) return;
  // Kept before the object can bring an angle back into its range; `Get` needs the unwrapped
  // number.
  latest = number;
  const auto object = Ref<SceneObject>::FromIdentity(target);
  if (!placement) {
    *static_cast<float*>(Address()) = number;
  } else if (IsScale(*placement)) {
    object->SetLocalScale(With(object->LocalScale(), Index(*placement, Aspect::ScaleX), number));
  } else if (IsAngle(*placement)) {
    object->SetLocalAngles(With(object->LocalAngles(), Index(*placement, Aspect::AngleX), number));
  } else {
    object->SetLocalPosition(With(object->LocalPosition(), Index(*placement, Aspect::X), number));
  }
}

// With a rest of 2, a scale key of 1.5 gives 3; with a rest of 10, a position key of 5 gives 15.
// Field numbers pass unchanged.
float Channel::FromRelative(float number) const {
  if (!placement) return number;
  return IsScale(*placement) ? rest * number : rest + number;
}

float Channel::ToRelative(float number) const {
  if (!placement) return number;
  if (!IsScale(*placement)) return number - rest;
  // A rest of 0 cannot be divided by. Any factor gives 0 again in `FromRelative`, so the neutral 1
  // serves.
  return rest == 0 ? 1 : number / rest;
}

Argument Channel::Read(const Value& value, ReadContext& context) const {
  Argument read{ops->create(), ops};
  ops->read(read.value.get(), value, context);
  return read;
}

void Channel::Switch(const Argument& value) const {
  if (!Entity::Find(target)) return;
  // The cast is sound only for a value made with the type of `bool`, as `OfField` sets for
  // "active".
  if (!offset) return Ref<SceneObject>::FromIdentity(target)->SetActive(*static_cast<const bool*>(value.value.get()));
  ops->assign(Address(), value.value.get());
  // If that was its "enabled", the component has yet to hear of it.
  if (auto* component = dynamic_cast<Component*>(Entity::Find(target))) component->SetEnabled(component->IsEnabled());
}
