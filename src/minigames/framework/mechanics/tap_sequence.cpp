/*
 * Counts the right taps of an attempt, and starts over once the order is complete or a wrong tap
 * demands it.
 */
#include "minigames/framework/mechanics/tap_sequence.h"

#include "engine/assets/codec.h"

void TapSequence::ReadFrom(const Value& value, ReadContext& context) {
  Codec<std::vector<int>>::Read(order, value, context);
  // `Tap` reads the id at `matched`, which needs at least one entry.
  if (order.empty()) value.Refuse("a list of at least one id");
}

TapSequence::Verdict TapSequence::Tap(int id, OnWrong onWrong) {
  if (matched == std::ssize(order)) Restart();
  if (id == order.at(matched)) return ++matched == std::ssize(order) ? Verdict::Complete : Verdict::Right;
  // With order 1, 2, 3 and two taps matched, a wrong tap on 1 leaves one matched under
  // `RestartWithIt`, none under `Restart`.
  if (onWrong != OnWrong::Ignore) matched = onWrong == OnWrong::RestartWithIt && id == order.front() ? 1 : 0;
  return Verdict::Wrong;
}
