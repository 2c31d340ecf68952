/*
 * Holds requests in a queue until `DeliverFinished` finds them due, then collects the worker's
 * outcome, runs the main-thread part and tells the listeners. An exception from either part
 * becomes the request's error.
 */
#include "engine/core/request.h"

#include <future>
#include <list>

#include "engine/core/log.h"

namespace {

struct Pending {
  std::shared_ptr<RequestState> state;
  std::future<void> work;
  std::function<void()> onMain;
  int64_t madeInFrame;
  double due;

  bool IsReady() const {
    // What a listener asks for during delivery waits for a later frame, so the delivery loop comes
    // to an end.
    if (madeInFrame == Clock::Frame() || Clock::Real() + kTimeSlack < due) return false;
    return !work.valid() || Clock::IsReplaced() || work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
};
// A list, because callbacks may append while `DeliverFinished` holds an iterator.
Static<std::list<Pending>> queue;

}  // namespace

void RequestState::Enqueue(std::shared_ptr<RequestState> state, std::function<void()> onWorker,
                           std::function<void()> onMain, double lag) {
  if (std::exchange(state->answered, true)) return;
  std::future<void> work;
  if (onWorker) work = std::async(std::launch::async, std::move(onWorker));
  queue.push_back({std::move(state), std::move(work), std::move(onMain), Clock::Frame(), Clock::Real() + lag});
}

void RequestState::DeliverFinished() {
  for (auto pending = queue.begin(); pending != queue.end();) {
    if (!pending->IsReady()) {
      ++pending;
      continue;
    }
    try {
      // Blocks if the worker is still busy, and rethrows what it threw, which skips `onMain`.
      if (pending->work.valid()) pending->work.get();
      if (pending->onMain) pending->onMain();
    } catch (const std::exception& failure) {
      pending->state->error = failure.what();
    }
    pending->state->Finish();
    pending = queue.erase(pending);
  }
}

void RequestState::AbandonAll() { queue.clear(); }

void RequestState::Listen(const Entity* owner, std::function<void()> listener) {
  if (done) return listener();
  listeners.emplace_back(owner ? owner->Identity() : EntityId{}, std::move(listener));
}

void RequestState::Finish() {
  done = true;
  // A default id means that no owner was given; an owner that is gone silences its listener.
  for (const auto& [ownerId, listener] : std::exchange(listeners, {})) {
    const Entity* owner = Entity::Find(ownerId);
    if (owner || ownerId == EntityId{}) Faults::Guard(owner, listener);
  }
}
