// TapSequence: things to be tapped in one order.
#pragma once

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
