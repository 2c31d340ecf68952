// Static<T>: class-wide state that goes back to its first value when the application is torn down.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

void RegisterStaticReset(std::function<void()> reset);
void ResetStatics();

/// Numbers, flags and enums convert to and from their value.
template <class T>
class Static {
 public:
  Static(T first = T{}) : value(first) {
    RegisterStaticReset([this, first] { value = first; });
  }
  Static(const Static&) = delete;
  Static& operator=(T other) {
    value = other;
    return *this;
  }
  Static& operator=(const Static& other) { return *this = other.value; }
  operator T&() { return value; }
  operator const T&() const { return value; }
  T& operator*() { return value; }

 private:
  T value;
};

/// Strings, lists, events, references and records are used just like the plain type.
template <class T>
requires std::is_class_v<T>
class Static<T> : public T {
 public:
  Static() : T() {
    RegisterStaticReset([this] {
      std::destroy_at<T>(this);
      std::construct_at<T>(this);
    });
  }
  explicit Static(T first) : T(first) {
    RegisterStaticReset([this, first] { static_cast<T&>(*this) = first; });
  }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;
  template <class U = T>
  Static& operator=(U&& other) {
    static_cast<T&>(*this) = std::forward<U>(other);
    return *this;
  }
};

/// A manager's single instance: `static inline Instance<HintManager> instance;`
template <class T>
using Instance = Static<Ref<T>>;
