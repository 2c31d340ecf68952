#include "engine/core/static.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
  // By index: a reset may be the first to reach a function's own static, which then registers.
  for (size_t i = 0; i < Resets().size(); ++i) std::function<void()>(Resets()[i]).operator()();
}
