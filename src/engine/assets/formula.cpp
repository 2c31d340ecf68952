/*
 * Works out a formula in one pass by recursive descent. `Sum` calls `Product`, which calls
 * `Factor`, so products bind tighter than sums, and brackets lead back to `Sum`. They share
 * `rest`, the text not yet read, which `Take` shortens from the front.
 */
#include "engine/assets/formula.h"

#include <charconv>
#include <cmath>

#include "engine/assets/value.h"
#include "engine/core/geometry.h"

namespace {

// Also bounds how deep brackets and signs can make the calls recurse.
constexpr size_t kLongestFormula = 400;

class Formula {
 public:
  explicit Formula(std::string_view text) : whole(text), rest(text) {}

  double Evaluate() {
    if (whole.size() > kLongestFormula) Refuse();
    const double result = Sum();
    // Refuses text left over, as in "2 3", and infinities or NaN, as from "1 / 0".
    if (!rest.empty() || !std::isfinite(result)) Refuse();
    return result;
  }

 private:
  double Sum() {
    for (double sum = Product();;) {
      if (Take("+")) {
        sum += Product();
      } else if (Take("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take("*")) {
        product *= Factor();
      } else if (Take("/")) {
        product /= Factor();
      } else if (Take("%")) {
        const double divisor = Factor();
        // The remainder takes the divisor's sign: -1 % 3 is -1 - (-1 * 3) = 2, so it wraps round
        // below zero too.
        product -= std::floor(product / divisor) * divisor;
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take("-")) return -Factor();
    // Takes one factor, so "sin 30 * 2" is twice the sine of 30.
    if (Take("sin")) return Direction(static_cast<float>(Factor())).y;
    if (Take("cos")) return Direction(static_cast<float>(Factor())).x;
    if (Take("floor")) return std::floor(Factor());
    if (Take("abs")) return std::abs(Factor());
    if (Take("count(")) return ListLength();
    if (Take("(")) {
      const double inner = Sum();
      if (!Take(")")) Refuse();
      return inner;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) Refuse();
    rest.remove_prefix(end - rest.data());
    return number;
  }

  /// After "count(": a list of numbers, and the closing bracket.
  double ListLength() {
    if (!Take("[")) Refuse();
    int length = 0;
    for (; !Take("]"); ++length) {
      if (length > 0 && !Take(",")) Refuse();
      // Evaluated just to step past the element; its value is dropped.
      Sum();
    }
    if (!Take(")")) Refuse();
    return length;
  }

  // Drops leading spaces even when the word doesn't match. `Factor` relies on this, as
  // `from_chars` skips none.
  bool Take(std::string_view word) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }

  [[noreturn]] void Refuse() const { throw ContentError("cannot work out \"=" + std::string(whole) + "\""); }

  std::string_view whole, rest;
};

}  // namespace

double EvaluateFormula(std::string_view formula) { return Formula(formula).Evaluate(); }
