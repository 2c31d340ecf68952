// TapSequence: things to be tapped in one order. EndsWith: a pattern that the latest presses must spell.
#pragma once

#include <algorithm>
#include <vector>

class ReadContext;
class Value;

/// Content writes it as a list of ids.
class TapSequence {
 public:
  enum class Verdict { Wrong, Right, Complete };
  /// What a wrong tap does.
  enum class OnWrong {
    Restart,
    /// As `Restart`, but a tap on the first id counts as the start of the next attempt.
    RestartWithIt,
    Ignore,
  };

  TapSequence(std::initializer_list<int> ids = {}) : order(ids) {}
  explicit TapSequence(std::vector<int> ids) : order(std::move(ids)) {}
  void ReadFrom(const Value& value, ReadContext& context);

  /// A tap after the last one begins anew.
  Verdict Tap(int id, OnWrong onWrong = OnWrong::Restart);
  void Restart() { matched = 0; }
  /// How many taps of this attempt were right.
  int Matched() const { return matched; }
  const std::vector<int>& Order() const { return order; }

 private:
  std::vector<int> order;
  int matched = 0;
};

/// Whether the latest of the presses, which the puzzle keeps in order, are the pattern, however many came before: pads
/// pushed in a row, buttons of two colours. Any presses end with an empty pattern, and none with a longer one.
template <class T>
bool EndsWith(const std::vector<T>& presses, const std::vector<T>& pattern) {
  return presses.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), presses.end() - pattern.size());
}
