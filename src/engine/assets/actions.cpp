/*
 * Reads calls from content, binds them to operations of registered classes and makes them when the
 * actions are raised. A call written as text is first brought into record form, so both spellings
 * share one path through ReadCall, which picks the operation and converts the arguments once, at
 * reading. Raising then only has to find the target by its identity, or by class for "@Class", and
 * pass the stored arguments on. CallByName is a separate way in, which looks the operation up on
 * an object's components at the time of the call.
 */
#include "engine/assets/actions.h"

#include <charconv>

#include "engine/assets/describe.h"
#include "engine/core/scene.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The whole word must be a number to count as one: "2.5" becomes 2.5, while "2x" stays text
// because parsing stops at the x. An empty word stays text too.
Value WordAsValue(std::string_view word) {
  if (word == "true" || word == "false") return word == "true";
  double number = 0;
  const char* end = word.data() + word.size();
  if (!word.empty() && std::from_chars(word.data(), end, number).ptr == end) return number;
  return std::string(word);
}

/// Turns "Door:Lock.Open(2, slowly)" into its record form. Its arguments are words, whose type the operation decides.
Value SpelledOut(const Value& source) {
  const std::string_view text = source.String();
  const std::string_view head = text.substr(0, text.find('('));
  // The last dot of the head splits target from operation: "Door:Lock.Open" gives "Door:Lock" and
  // "Open". Searching the head alone keeps a dot in an argument, as in "Wait(1.5)", out of it.
  const size_t dot = head.rfind('.');
  Value call = Value::Record();
  call.Set("on", std::string(dot == std::string_view::npos ? "" : head.substr(0, dot)));
  // Without a dot, npos + 1 wraps to 0, so the whole head is the name of the call.
  call.Set("call", std::string(head.substr(dot + 1)));
  auto& words = call.Set("args", Value::List()).AsList();
  if (head.size() == text.size()) return call;
  if (!text.ends_with(')')) source.Refuse("a call such as \"Door.SetActive(false)\"");
  // The 2 stands for the two brackets. In "Door:Lock.Open(2, slowly)" the text has 25 characters
  // and the head 14, which leaves the 9 of "2, slowly".
  for (std::string_view rest = Trimmed(text.substr(head.size() + 1, text.size() - head.size() - 2)); !rest.empty();) {
    const std::string_view word = rest.substr(0, rest.find(','));
    words.emplace_back(std::string(Trimmed(word))).TakeFileFrom(source);
    // One more than the word, to drop its comma. The last word has none, hence the min.
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
  }
  return call;
}

// There must be no more values than the operation has parameters, since they are paired by index.
// For a text parameter a word is kept as written, so "5" stays the text "5"; for other types it is
// turned into a bool or a number first, where it looks like one.
std::vector<Argument> ReadArguments(const OperationData& operation, const std::vector<Value>& values, bool areWords,
                                    ReadContext& context) {
  std::vector<Argument> arguments;
  for (size_t i = 0; i < values.size(); ++i) {
    const TypeOps& ops = *operation.parameters[i];
    Value value = areWords && ops.type != typeid(std::string) ? WordAsValue(values[i].String()) : values[i];
    // A value made from a word knows no file of its own, and reading a path may depend on the file
    // it was written in.
    value.TakeFileFrom(values[i]);
    ops.read(arguments.emplace_back(Argument{ops.create(), &ops}).value.get(), value, context);
  }
  return arguments;
}

/// What "Door" or "Door:Lock" may mean: the named component, or else every component and the object itself.
std::vector<Entity*> TargetsAt(const std::string& path, const ReadContext& context) {
  const bool namesClass = path.find(':') != std::string::npos;
  Entity* found = Entity::Find(context.FindOne(path, namesClass ? typeid(Component) : typeid(SceneObject)));
  if (!found) return {};
  // The object comes before its components, and ReadCall takes the first match, so the object's
  // own operation wins over a component's of the same name and argument count.
  std::vector<Entity*> targets{found};
  if (namesClass) return targets;
  for (const auto& component : static_cast<SceneObject*>(found)->Components()) targets.push_back(component.get());
  return targets;
}

// The first live instance wins; failing that, the first one that is not live. Null means that the
// scene has none at all.
Entity* AnyInstanceOf(const ClassData& data) {
  const auto components = Scene::FindAll<Component>(Hidden::Include);
  Entity* hidden = nullptr;
  for (const Ref<Component> component : components) {
    if (!data.cast(component.Pointer())) continue;
    if (component->IsLive()) return component.Pointer();
    if (!hidden) hidden = component.Pointer();
  }
  return hidden;
}

}  // namespace

void Actions::ReadFrom(const Value& value, ReadContext& context) {
  // Reading replaces the earlier calls, so null content leaves an empty list. A single call is
  // treated as a list of one.
  calls.clear();
  if (value.IsNull()) return;
  for (const Value& call : value.IsList() ? value.AsList() : std::vector{value})
    calls.push_back(ReadCall(call, context));
}

Actions::Call Actions::ReadCall(const Value& value, ReadContext& context) const {
  const Value record = value.IsString() ? SpelledOut(value) : value;
  const std::string on = record.Find("on") ? record.At("on").String() : "";
  const std::string& name = record.At("call").String();
  const std::vector<Value> values = record.Find("args") ? record.At("args").AsList() : std::vector<Value>();

  std::vector<Call> candidates;
  if (on.starts_with('@')) {
    candidates.emplace_back().anyOf = &ClassData::Named(on.substr(1));
  } else {
    for (const Entity* target : TargetsAt(on, context)) candidates.emplace_back().target = target->Identity();
    // Such a call has no operation, by which RaiseWith knows to skip it.
    if (candidates.empty()) return {};  // Outside a template that is being checked on its own.
  }
  std::vector<std::string> known;
  for (Call& call : candidates) {
    for (const OperationData* operation :
         (call.anyOf ? *call.anyOf : ClassData::Of(*Entity::Find(call.target))).AllOperations()) {
      known.push_back(operation->name);
      const auto& parameters = operation->parameters;
      // The argument list then stays empty, one short of the parameters, and RaiseWith takes that
      // gap as the sign to fill in the text.
      const bool takesText =
          passesText && values.empty() && parameters.size() == 1 && parameters[0]->type == typeid(std::string);
      // Operations are told apart by name and number of arguments, not by type. The first fit is
      // final: if its arguments cannot be read, the error is thrown and no other operation is
      // tried.
      if (operation->name != name || (parameters.size() != values.size() && !takesText)) continue;
      call.operation = operation;
      call.arguments =
          ContentError::At(name, [&] { return ReadArguments(*operation, values, value.IsString(), context); });
      return call;
    }
  }
  // The name exists on some candidate, so only the number of arguments can have been wrong.
  if (std::ranges::count(known, name) > 0)
    throw ContentError(fmt::format("{} does not take {} arguments", name, values.size()));
  throw ContentError::Unknown(fmt::format("\"{}\" has no operation", on), name, known);
}

void Actions::Remap(const CopyMap& copies) {
  // The remapped actions start without listeners; only content's calls are carried over.
  listeners.Clear();
  for (Call& call : calls) {
    call.target = copies(call.target);
    for (Argument& argument : call.arguments) argument = Remapped(argument, copies);
  }
}

Argument Remapped(const Argument& argument, const CopyMap& copies) {
  // The copy gets storage of its own, so remapping it leaves the value behind the original
  // untouched. The argument must have its ops set.
  Argument copy{argument.ops->create(), argument.ops};
  copy.ops->assign(copy.value.get(), argument.value.get());
  copy.ops->remap(copy.value.get(), copies);
  return copy;
}

void TextActions::Raise(const std::string& text) const { RaiseWith(HasCalls() ? ArgumentOf(text) : Argument()); }

void Actions::RaiseWith(const Argument& text) const {
  // A call may change or free the list that it is in.
  const Actions snapshot = *this;
  for (const Call& call : snapshot.calls) {
    if (!call.operation) continue;
    // A static operation needs no instance, so no search is made for one even when the call names
    // a class.
    Entity* target = call.anyOf && !call.operation->isStatic ? AnyInstanceOf(*call.anyOf) : Entity::Find(call.target);
    if (target || call.operation->isStatic) {
      const bool takesText = call.arguments.size() < call.operation->parameters.size();
      CallOperation(target, *call.operation, takesText ? std::span(&text, 1) : std::span(call.arguments));
    } else if (call.anyOf) {
      // Unlike a single target that is gone, a class without an instance is an error. It ends the
      // raise: later calls and the listeners are not reached.
      throw std::logic_error(fmt::format("the scene has no {} for {}", call.anyOf->name, call.operation->name));
    }
  }
  snapshot.listeners.Raise();
}

void CallOperation(Entity* target, const OperationData& operation, std::span<const Argument> arguments) {
  Routine routine = operation.call(target, arguments);
  // The cast gives null for a null target as well as for one that is no component; the routine is
  // then not run on any host.
  if (auto* host = dynamic_cast<Component*>(target)) host->Run(operation.name, std::move(routine));
}

bool CallByName(SceneObject& object, std::string_view name, const Argument& argument) {
  bool received = false;
  for (const Ref<Component> component : object.GetAll<Component>()) {
    // Tested on each turn, as an operation called on an earlier component may have destroyed this
    // one.
    if (!component) continue;
    for (const OperationData* operation : ClassData::Of(*component).AllOperations()) {
      const auto& parameters = operation->parameters;
      const bool takesIt = parameters.size() == 1 && argument.ops && parameters[0]->type == argument.ops->type;
      if (operation->name != name || !(takesIt || parameters.empty())) continue;
      // The parameter count is 0 or 1 here, so the span holds either nothing or the one argument.
      CallOperation(component.Pointer(), *operation, std::span(&argument, parameters.size()));
      received = true;
      // At most one operation runs per component. AllOperations lists a derived class before its
      // base, so the derived one is preferred.
      break;
    }
  }
  return received;
}
