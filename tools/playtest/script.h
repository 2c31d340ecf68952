// The words of play scripts. A source file of this folder adds its own with PLAY_LINE and PLAY_CONDITION.
#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

/// The words after a line's or condition's name.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : all(std::move(words)) {}
  /// As a shell splits them; "#" starts a comment.
  static Words Split(std::string_view line);

  size_t Count() const { return all.size(); }
  /// Throws when the line is too short.
  const std::string& operator[](size_t index) const;
  double Number(size_t index) const;
  double NumberOr(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
  Words Rest() const;
  std::string Joined() const;

 private:
  std::vector<std::string> all;
};

using LineFunction = void (*)(Driver& driver, const Words& words);
/// May say in `found` what is there instead.
using ConditionFunction = bool (*)(Driver& driver, const Words& words, std::string& found);

bool AddLine(const char* name, LineFunction function);
bool AddCondition(const char* name, ConditionFunction function);
/// `words` is a whole condition, with its "not" if it has one.
bool Evaluate(Driver& driver, const Words& words, std::string& found);

#define PLAY_LINE(name)                                                            \
  static void name##Line(Driver&, const Words&);                                   \
  [[maybe_unused]] static const bool name##LineAdded = AddLine(#name, name##Line); \
  static void name##Line([[maybe_unused]] Driver& driver, [[maybe_unused]] const Words& words)

#define PLAY_CONDITION(name)                                                                        \
  static bool name##Condition(Driver&, const Words&, std::string&);                                 \
  [[maybe_unused]] static const bool name##ConditionAdded = AddCondition(#name, name##Condition);   \
  static bool name##Condition([[maybe_unused]] Driver& driver, [[maybe_unused]] const Words& words, \
                              [[maybe_unused]] std::string& found)
