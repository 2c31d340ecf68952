/*
 * Runs started routines and delayed calls from two lists. A task holds a stack of coroutine
 * frames, the innermost awaited routine on top; Resume drives that top until something has to be
 * waited for, and ResumeAll polls the waiting tasks of one phase. Stopping a task or cancelling a
 * call only marks it, since it may be running at that moment; the next ResumeAll or RunDue removes
 * it from its list.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"

namespace {

struct Tasks {
  // Held by pointer, so a task keeps its address when a routine starts another and the list grows.
  std::vector<std::unique_ptr<RoutineTask>> inStartOrder;
  bool anyStopped = false;
  bool phaseAwaited[3] = {};
  int64_t pass = 0;
};
Static<Tasks> tasks;

struct DelayedCall {
  // Empty once the call is cancelled or, if it does not repeat, has begun its run.
  Ref<Component> owner;
  std::string name;
  double due;
  std::optional<double> interval;
  std::function<void()> call;
};
Static<std::vector<std::shared_ptr<DelayedCall>>> calls;

/// A wait for a frame is not over before the next frame; any other not before the next pass.
int64_t CurrentTurn(Wait::Phase phase) { return phase == Wait::Phase::Frame ? Clock::Frame() : tasks.pass; }

}  // namespace

// Puts the awaited routine on top of the caller's stack, where the loop in Resume finds it and
// runs it next.
void Routine::await_suspend(Frame caller) { caller.promise().task->Push(std::move(*this)); }

void RoutineHandle::Stop() const {
  if (auto running = Ref<RoutineTask>::FromIdentity(task)) running->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame caller) const {
  RoutineTask* waiter = caller.promise().task;
  waiter->awaited = *this;
  Ref<RoutineTask>::FromIdentity(task)->waiters.emplace_back(waiter);
}

void Wait::await_suspend(Routine::Frame caller) {
  RoutineTask& task = *caller.promise().task;
  // Only a pointer is kept, so the Wait must outlive the suspension, as one made in the co_await
  // expression does.
  task.wait = this;
  task.phase = phase;
  task.waitingSince = CurrentTurn(phase);
  tasks.phaseAwaited[static_cast<int>(phase)] = true;
}

RoutineTask::RoutineTask(Component& host, std::string_view name, Routine routine) : host(host), name(name) {
  Push(std::move(routine));
}

RoutineTask::~RoutineTask() {
  // Innermost first, as an awaited routine may refer to locals of the one that awaits it.
  for (; !frames.empty(); frames.pop_back()) frames.back().destroy();
}

RoutineHandle RoutineTask::Start(Component& host, std::string_view name, Routine routine) {
  if (!routine) return {};
  if (!host.Exists() || !host.object->IsActive()) {
    Log::Warning("{}: a routine cannot start on an inactive object", host.Whereabouts());
    return {};
  }
  RoutineTask& task = *tasks.inStartOrder.emplace_back(std::make_unique<RoutineTask>(host, name, std::move(routine)));
  host.hostedRoutines.push_back(&task);
  // Runs the routine up to its first wait inside this call. One that never waits is finished by
  // then and yields an empty handle.
  task.Resume();
  return task.frames.empty() ? RoutineHandle() : RoutineHandle(task.Identity());
}

void RoutineTask::ResumeAll(Wait::Phase phase) {
  ++tasks.pass;
  // The flag is cleared before the loop, so a wait begun during it counts for the next pass. Tasks
  // that await another routine raise no flag but sit in the frame phase, which is therefore walked
  // every time.
  if (std::exchange(tasks.phaseAwaited[static_cast<int>(phase)], false) || phase == Wait::Phase::Frame) {
    const int64_t turn = CurrentTurn(phase);
    // The count is fixed beforehand: routines started in the loop have already had their first
    // run.
    for (size_t i = 0, count = tasks.inStartOrder.size(); i < count; ++i) {
      RoutineTask& task = *tasks.inStartOrder[i];
      if (!task.stopped && task.phase == phase && task.waitingSince < turn) task.Poll();
    }
  }
  // Only here is no routine running, so only here are frames freed.
  if (std::exchange(tasks.anyStopped, false)) {
    std::erase_if(tasks.inStartOrder, [](const auto& task) { return task->stopped; });
  }
}

void RoutineTask::Stop() {
  if (std::exchange(stopped, true)) return;
  tasks.anyStopped = true;
  std::erase(host.hostedRoutines, this);
  Retire();
}

void RoutineTask::Push(Routine routine) {
  frames.push_back(std::exchange(routine.frame, {}));
  frames.back().promise().task = this;
  owner = frames.back().promise().owner;
}

bool RoutineTask::OwnerLives() const { return owner == EntityId{} || Entity::Find(owner); }

void RoutineTask::Poll() {
  if (!OwnerLives()) return Stop();
  bool over = false;
  if (!Faults::Guard(&host, [&] { over = wait ? wait->IsOver() : !awaited.IsRunning(); })) return Stop();
  // The check itself may have stopped this task.
  if (over && !stopped) Resume();
}

void RoutineTask::Resume() {
  wait = nullptr;
  awaited = {};
  phase = Wait::Phase::Frame;
  // A loop, not a chain of resumptions: awaiting routine after routine must not grow the stack.
  while (!wait && !awaited && !frames.empty() && !stopped) {
    if (!OwnerLives()) return Stop();
    const Routine::Frame frame = frames.back();
    frame.resume();
    // Suspended: either a wait is now set, which ends the loop, or a routine was pushed and runs
    // next.
    if (!frame.done()) continue;
    if (const std::exception_ptr error = frame.promise().error) {
      Faults::Guard(&host, [&] { std::rethrow_exception(error); });
      // An error ends the whole stack; the routines further out do not get to catch it.
      return Stop();
    }
    frame.destroy();
    frames.pop_back();
    if (!frames.empty()) owner = frames.back().promise().owner;
  }
  if (!frames.empty()) return;
  // Comes before the waiters, which go on at once and must find this task ended.
  Stop();
  for (const Ref<RoutineTask> waiter : std::exchange(waiters, {})) {
    if (waiter) waiter->Resume();
  }
}

void DelayedCalls::Add(Component& owner, std::string_view name, double delay, std::optional<double> interval,
                       std::function<void()> call) {
  calls.push_back(std::make_shared<DelayedCall>(
      DelayedCall{&owner, std::string(name), Clock::Now() + delay, interval, std::move(call)}));
}

void DelayedCalls::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& call : calls) {
    // Emptying the owner also reaches a call that RunDue has already picked but not yet run.
    if (call->owner == &owner && (!name || call->name == *name)) call->owner = nullptr;
  }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
  return std::ranges::any_of(calls, [&](const auto& call) { return call->owner == &owner && call->name == name; });
}

void DelayedCalls::RunDue() {
  std::erase_if(calls, [](const auto& call) { return !call->owner; });
  std::vector<std::shared_ptr<DelayedCall>> due;
  for (const auto& call : calls) {
    if (call->due <= Clock::Now() + kTimeSlack) due.push_back(call);
  }
  // Stable, so calls due at the same time run in the order they were added.
  std::ranges::stable_sort(due, {}, &DelayedCall::due);
  for (const auto& call : due) {
    const Component* owner = call->owner.Pointer();
    if (!owner) continue;
    if (call->interval) {
      // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with
      // interval 0.5 and run at 2.1, it is next due at 2.5.
      call->due += *call->interval;
    } else {
      // Cleared before the run, so that inside it the call is no longer pending and may be added
      // anew.
      call->owner = nullptr;
    }
    Faults::Guard(owner, call->call);
  }
}
