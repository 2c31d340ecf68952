// The engine's side of routines and delayed calls. The game reaches them through Component.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

class Component;

/// One started routine, with the routines that it awaits stacked on it.
class RoutineTask final : public Entity {
 public:
  RoutineTask(Component& host, std::string_view name, Routine routine);
  ~RoutineTask() override;

  static RoutineHandle Start(Component& host, std::string_view name, Routine routine);
  /// Resumes, in start order, every routine whose wait belongs to this phase and is over.
  static void ResumeAll(Wait::Phase phase);

  /// A routine that is running goes on to its next wait.
  void Stop();
  const std::string& Name() const { return name; }

 private:
  friend class Routine;
  friend class RoutineHandle;
  friend class Wait;

  void Push(Routine routine);
  void Poll();
  void Resume();
  bool OwnerLives() const;

  Wait* wait = nullptr;
  Wait::Phase phase = Wait::Phase::Frame;
  int64_t waitingSince = 0;
  EntityId owner;
  bool stopped = false;
  Component& host;
  std::string name;
  std::vector<Routine::Frame> frames;
  RoutineHandle awaited;
  std::vector<Ref<RoutineTask>> waiters;
};

class DelayedCalls {
 public:
  static void Add(Component& owner, std::string_view name, double delay, std::optional<double> interval,
                  std::function<void()> call);
  /// With no name, all of the owner's.
  static void Cancel(const Component& owner, std::optional<std::string_view> name);
  static bool IsPending(const Component& owner, std::string_view name);
  static void RunDue();
};
