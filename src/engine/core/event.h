// Event<Args...>: a synchronous call to whoever listens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

/// Listeners run in the order added, over a snapshot, so they may change or raise the event they are in. One whose
/// owner is destroyed drops out by itself.
template <class... Args>
class Event {
 public:
  /// `event.Add(this, &Door::Opened)`
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// A listener with no owner stays as long as the event.
  void Add(const Entity* owner, std::function<void(Args...)> call) {
    auto next = Living(nullptr);
    next->push_back({owner ? owner->Identity() : EntityId{}, std::move(call)});
    listeners = std::move(next);
  }

  /// Removes every listener of that owner.
  void Remove(const Entity* owner) { listeners = Living(owner); }
  void Clear() { listeners.reset(); }

  void Raise(Args... args) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener.Lives()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    EntityId owner;
    std::function<void(Args...)> call;

    bool Lives() const { return owner == EntityId{} || Entity::Find(owner); }
  };

  std::shared_ptr<std::vector<Listener>> Living(const Entity* except) const {
    auto living = std::make_shared<std::vector<Listener>>();
    if (!listeners) return living;
    for (const Listener& listener : *listeners) {
      if (listener.Lives() && !(except && listener.owner == except->Identity())) living->push_back(listener);
    }
    return living;
  }

  std::shared_ptr<const std::vector<Listener>> listeners;
};
