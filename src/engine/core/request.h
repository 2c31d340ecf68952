// Request<T>: the answer of an outside service. It always comes, on a later frame, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"

/// The result of a request that only succeeds or fails.
struct Done {};

/// What all requests share, and the queue that delivers them.
class RequestState {
 public:
  /// Runs `onWorker` (if any) on a thread of its own and, no sooner than `lag` real seconds from now, `onMain` (if
  /// any); then the request is done. What either throws is its failure.
  static void Enqueue(std::shared_ptr<RequestState> state, std::function<void()> onWorker, std::function<void()> onMain,
                      double lag);
  /// The engine's, at the start of each step. On a replaced clock it waits for the workers, so that every request
  /// takes the same number of steps.
  static void DeliverFinished();
  /// The engine's, at quit: waits for the workers and drops their answers.
  static void AbandonAll();

  void Listen(const Entity* owner, std::function<void()> listener);

  bool done = false;
  bool answered = false;
  std::optional<std::string> error;

 private:
  void Finish();

  std::vector<std::pair<EntityId, std::function<void()>>> listeners;
};

/// `auto request = service.Ask(); co_await request; if (request.Succeeded()) Use(request.Result());`
template <class T = Done>
class Request {
 public:
  /// An open request, which the service answers later by `Succeed` or `Fail`. Only the first answer counts.
  Request() : state(std::make_shared<State>()) {}

  static Request Success(T result = {}, double lag = 0) {
    Request request;
    request.Succeed(std::move(result), lag);
    return request;
  }
  static Request Failure(std::string error, double lag = 0) {
    Request request;
    request.Fail(std::move(error), lag);
    return request;
  }
  /// `work` runs on the main thread when the answer is due, and fails the request by throwing.
  static Request OnMainThread(std::function<T()> work, double lag = 0) {
    Request request;
    RequestState::Enqueue(request.state, {}, request.Storing(std::move(work)), lag);
    return request;
  }
  /// `work` runs on another thread, so it touches neither the scene nor the log. It fails the request by throwing.
  static Request OnWorker(std::function<T()> work, double lag = 0) {
    Request request;
    RequestState::Enqueue(request.state, request.Storing(std::move(work)), {}, lag);
    return request;
  }

  void Succeed(T result = {}, double lag = 0) const {
    RequestState::Enqueue(state, {}, Storing([result = std::move(result)] { return result; }), lag);
  }
  void Fail(std::string error, double lag = 0) const {
    RequestState::Enqueue(
        state, {}, [error = std::move(error)] { throw std::runtime_error(error); }, lag);
  }

  bool IsDone() const { return state->done; }
  bool Succeeded() const { return state->done && !state->error; }
  std::string Error() const { return state->error.value_or(""); }
  /// Throws unless it succeeded.
  const T& Result() const {
    if (!Succeeded()) throw std::runtime_error(state->error.value_or("the request is not done"));
    return *state->result;
  }

  /// Calls back when it is done (at once, if it is), unless `owner` was given and is gone by then.
  void Then(const Entity* owner, std::function<void(const Request&)> callback) const {
    state->Listen(owner,
                  [weak = std::weak_ptr(state), callback = std::move(callback)] { callback(Request(weak.lock())); });
  }

  auto operator co_await() const {
    return Until([shared = state.get()] { return shared->done; });
  }

 private:
  struct State : RequestState {
    std::optional<T> result;
  };

  explicit Request(std::shared_ptr<State> shared) : state(std::move(shared)) {}
  std::function<void()> Storing(std::function<T()> work) const {
    return [shared = state, work = std::move(work)] { shared->result = work(); };
  }

  std::shared_ptr<State> state;
};
