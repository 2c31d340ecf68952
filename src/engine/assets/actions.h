// Actions: the calls that content binds to a button, an animation event or any other happening.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/class_data.h"
#include "engine/core/event.h"

/// Content writes one call or a list of them; see "Calls" in docs/content.md. Code may listen too.
class Actions {
 public:
  /// Content's calls in their order, then the listeners. A call whose target is gone is passed over.
  void Raise() const { RaiseWith({}); }
  template <class Owner, class Listener>
  void Add(Owner owner, Listener listener) {
    listeners.Add(owner, listener);
  }
  void Remove(const Entity* owner) { listeners.Remove(owner); }
  bool HasCalls() const { return !calls.empty(); }

  void ReadFrom(const Value& value, ReadContext& context);
  void Remap(const CopyMap& copies);

 protected:
  void RaiseWith(const Argument& text) const;

  /// A call written with no arguments may be to an operation that takes one text.
  bool passesText = false;

 private:
  struct Call {
    EntityId target;
    /// Set for "@Class": the target is looked for when the call is made.
    const ClassData* anyOf = nullptr;
    const OperationData* operation = nullptr;
    std::vector<Argument> arguments;
  };

  Call ReadCall(const Value& value, ReadContext& context) const;

  std::vector<Call> calls;
  Event<> listeners;
};

/// Actions that hand a text on, to those calls for which content wrote no argument of its own.
class TextActions : public Actions {
 public:
  TextActions() { passesText = true; }
  void Raise(const std::string& text) const;
};

/// A copy of the argument whose references lead to the copied objects.
Argument Remapped(const Argument& argument, const CopyMap& copies);

/// Calls a listed operation; one that is a routine is started on the target, if that is a component.
void CallOperation(Entity* target, const OperationData& operation, std::span<const Argument> arguments = {});

/// Calls the listed operation of that name on every component of the object that has one. It gets the
/// argument if it takes one of that type. False when none had it.
bool CallByName(SceneObject& object, std::string_view name, const Argument& argument = {});
