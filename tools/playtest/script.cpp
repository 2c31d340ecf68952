/*
 * Runs play scripts: each line is split into words, the first word is looked up in a table, and
 * the function found there gets the rest. Conditions go through a table of their own in the same
 * way. The tables are filled by static initialisers in the source files that define lines and
 * conditions, before any script runs. A line's function may run further lines or files through the
 * driver, so running is recursive, and an error gains one prefix for each level it passes on its
 * way out.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int kDeepestInclude = 16;

template <class Function>
std::map<std::string, Function>& Table() {
  // Being local, the table is built on first use, so other source files can register during static
  // initialisation in whatever order that happens. Each function type has its own table, which
  // lets a line and a condition share a name.
  static std::map<std::string, Function> table;
  return table;
}

template <class Function>
Function Lookup(const std::string& name, std::string_view kind) {
  const auto entry = Table<Function>().find(name);
  if (entry == Table<Function>().end()) throw PlayError(fmt::format("there is no {} \"{}\"", kind, name));
  return entry->second;
}

}  // namespace

Words Words::Split(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char letter = line[i];
    if (!quote && (letter == ' ' || letter == '\t' || letter == '\r')) {
      inWord = false;
      continue;
    }
    // Only a "#" that would begin a word starts a comment: `a#b` stays whole, and so does a quoted
    // "#1", because its quote has already opened the word.
    if (!inWord && letter == '#') break;
    // The word is opened before the quote is looked at, so a pair of quotes with nothing between
    // them still yields an empty word.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (letter == quote || (!quote && (letter == '"' || letter == '\''))) {
      quote = quote ? '\0' : letter;
    } else {
      // A backslash takes the next letter as it is, even a quote or a space. Inside single quotes,
      // or as the last letter of the line, it stands for itself.
      words.back() += letter == '\\' && quote != '\'' && i + 1 < line.size() ? line[++i] : letter;
    }
  }
  if (quote) throw PlayError("a quote is not closed");
  return Words(std::move(words));
}

const std::string& Words::operator[](size_t index) const {
  if (index >= all.size()) throw PlayError("the line is too short");
  return all[index];
}

double Words::Number(size_t index) const {
  const std::string& word = (*this)[index];
  double number = 0;
  // The number must use up the whole word: "12px" stops at the p and is refused.
  if (word.empty() ||
      std::from_chars(word.data(), word.data() + word.size(), number).ptr != word.data() + word.size()) {
    throw PlayError(fmt::format("\"{}\" is no number", word));
  }
  return number;
}

Words Words::Rest() const { return Words({all.begin() + (all.empty() ? 0 : 1), all.end()}); }

std::string Words::Joined() const { return fmt::format("{}", fmt::join(all, " ")); }

// Returns false for a name that is already taken, and the earlier function stays.
bool AddLine(const char* name, LineFunction function) { return Table<LineFunction>().emplace(name, function).second; }

bool AddCondition(const char* name, ConditionFunction function) {
  return Table<ConditionFunction>().emplace(name, function).second;
}

bool Evaluate(Driver& driver, const Words& words, std::string& found) {
  if (words[0] == "not") return !Evaluate(driver, words.Rest(), found);
  return Lookup<ConditionFunction>(words[0], "condition")(driver, words.Rest(), found);
}

bool Driver::Holds(std::string_view condition) {
  std::string found;
  return Evaluate(*this, Words::Split(condition), found);
}

void Driver::Run(std::string_view lines) { RunLines(lines, "line "); }

void Driver::RunFile(const std::filesystem::path& script) {
  const std::filesystem::path path = scriptFolder / script;
  std::ifstream file(path);
  if (!file) throw PlayError("cannot read " + path.string());
  if (++includeDepth > kDeepestInclude) throw PlayError(path.string() + " includes itself");
  // Paths inside a script count from that script's own folder. From "plays", running "town/gate"
  // makes "plays/town" the folder until it ends, and then "plays" is put back.
  const auto outerFolder = std::exchange(scriptFolder, path.parent_path());
  RunLines((std::ostringstream() << file.rdbuf()).str(), path.string() + ":");
  scriptFolder = outerFolder;
  --includeDepth;
}

void Driver::RunLines(std::string_view lines, const std::string& source) {
  std::istringstream stream{std::string(lines)};
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    try {
      const Words words = Words::Split(line);
      // Blank lines and pure comments have no words and are passed over, yet they still count
      // towards the line number.
      if (words.Count() > 0) Lookup<LineFunction>(words[0], "line")(*this, words.Rest());
    } catch (const std::exception& error) {
      throw PlayError(fmt::format("{}{}: {}: {}", source, number, line, error.what()));
    }
  }
}
