// Routines: coroutines that a component hosts, and the things they can wait for.
//
// A routine takes its parameters by value. Inside a `co_await` expression capture only by reference, and name
// anything that owns memory first: g++ 12 frees such temporaries wrongly.
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/ref.h"

class RoutineTask;

/// Does nothing until it is given to `Component::Run` or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A member routine remembers its own component, to end with it on whatever host. g++ 12 deduces `Self` as a
    // reference here, and falls back on the default constructor without a word if the constraint does not allow that.
    // The formatter mangles a requires clause.
    // clang-format off
    template <class Self, class... Rest>
    requires std::is_convertible_v<const std::remove_reference_t<Self>*, const Entity*>
    explicit promise_type(const Self& self, const Rest&...) : owner(self.Identity()) {}
    // clang-format on

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    EntityId owner;
    RoutineTask* task = nullptr;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(frame); }

  // `co_await Other()` runs it as a part of the waiting routine: stopping one stops both.
  bool await_ready() const { return !frame; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineTask;
  explicit Routine(Frame body) : frame(body) {}

  Frame frame;
};

/// Names a started routine. It stays set after the routine has stopped; `co_await` waits for that.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(EntityId started) : task(started) {}

  explicit operator bool() const { return task != EntityId{}; }
  bool IsRunning() const { return Entity::Find(task) != nullptr; }
  /// Harmless when it is empty or has stopped.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

 private:
  EntityId task;
};

/// The base of every wait. `IsOver` is asked once in each step, at the wait's phase, from the next such phase on.
class Wait {
 public:
  enum class Phase { Frame, EndOfFrame, Physics };

  explicit Wait(Phase at = Phase::Frame) : phase(at) {}
  virtual bool IsOver() { return true; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller);
  void await_resume() const {}

  const Phase phase;

 protected:
  ~Wait() = default;
};

struct NextFrame final : Wait {
  NextFrame() : Wait(Phase::Frame) {}
};
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(Phase::EndOfFrame) {}
};
struct PhysicsStep final : Wait {
  PhysicsStep() : Wait(Phase::Physics) {}
};

/// What float seconds and summed steps may be off by; without it 0.1 s could take seven steps.
inline constexpr double kTimeSlack = 1e-5;

/// Game seconds. A wait of 0 resumes in the next frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds) : end(Clock::Now() + seconds - kTimeSlack) {}
  bool IsOver() override { return Clock::Now() >= end; }

 private:
  double end;
};

class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds) : end(Clock::Real() + seconds - kTimeSlack) {}
  bool IsOver() override { return Clock::Real() >= end; }

 private:
  double end;
};

/// `co_await Until([&] { return door->IsOpen(); })`; does not wait when it holds already.
template <class Predicate>
class Until final : public Wait {
  static_assert(std::is_trivially_copyable_v<Predicate>, "capture by reference inside co_await");

 public:
  explicit Until(Predicate predicate) : holds(predicate) {}
  bool await_ready() { return IsOver(); }
  bool IsOver() override { return static_cast<bool>(holds()); }

 private:
  Predicate holds;
};

/// `co_await Over(seconds, [&](float t) { ... })` calls with 0 at once, then in each frame, and last with exactly 1.
template <class Apply>
class Over final : public Wait {
  static_assert(std::is_trivially_copyable_v<Apply>, "capture by reference inside co_await");

 public:
  Over(double seconds, Apply step) : start(Clock::Now()), length(seconds), apply(step) {}
  bool await_ready() {
    apply(length > 0 ? 0.0f : 1.0f);
    return !(length > 0);
  }
  bool IsOver() override {
    const double passed = Clock::Now() - start;
    const bool over = passed + kTimeSlack >= length;
    apply(over ? 1.0f : static_cast<float>(passed / length));
    return over;
  }

 private:
  double start, length;
  Apply apply;
};
