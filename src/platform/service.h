// The base of the outside services: it answers their calls, late or with a failure when the settings say so.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/request.h"
#include "platform/settings.h"

class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  explicit Service(const Settings& settings) : settings(settings) {}
  ~Service() = default;

  /// `call` is the name by which settings know it. `work` runs when the answer is due and fails it by throwing.
  template <class T>
  Request<T> Answer(std::string_view call, std::function<T()> work) const {
    if (settings.Fails(call)) return Refuse<T>(call);
    return Request<T>::OnMainThread(std::move(work), settings.LagSeconds(call));
  }

  /// For a call with no result.
  Request<> Do(std::string_view call, std::function<void()> work = {}) const {
    return Answer<Done>(call, [work = std::move(work)] {
      if (work) work();
      return Done{};
    });
  }

  /// `work` runs on another thread, so it touches neither the scene, the settings nor the log.
  template <class T>
  Request<T> AnswerFromWorker(std::string_view call, std::function<T()> work) const {
    if (settings.Fails(call)) return Refuse<T>(call);
    return Request<T>::OnWorker(std::move(work), settings.LagSeconds(call));
  }

  template <class T>
  Request<T> Refuse(std::string_view call, std::string_view cause = "the service is unavailable") const {
    return Request<T>::Failure(fmt::format("{}: {}", call, cause), settings.LagSeconds(call));
  }

  const Settings& settings;
};
