/*
 * Expands a content file from its raw source into plain values. `Expander::File` binds the
 * parameters in a `Scope`, and `Expand` then walks the source recursively, filling in variables,
 * formulas and rows. A record that names a template is expanded on its own first, and `Merge` lays
 * it over the expanded template, so the inner file is finished before the outer one changes it.
 * One `Expander` serves the whole run, so its limits on size and nesting span all the files
 * included.
 */
#include "engine/assets/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/assets/content.h"
#include "engine/assets/formula.h"

namespace {

// Rows of templates of rows multiply; these keep a slip of the pen from eating the machine.
constexpr size_t kMostValues = 1'000'000;
constexpr size_t kLongestText = 100'000;
constexpr int kDeepestNesting = 150;

// Names are looked up from the innermost scope outwards. `outer` is not owned and must outlive
// this scope, which holds for row scopes made on the stack. The scope of a file's parameters has
// no `outer`, so a template can't see the variables of the file that includes it.
struct Scope {
  const Scope* outer = nullptr;
  Value variables = Value::Record();

  const Value& Get(std::string_view name) const {
    if (const Value* value = variables.Find(name)) return *value;
    if (outer) return outer->Get(name);
    // Reached in the outermost scope, so the names listed are the file's parameters and not the
    // variables of a row.
    throw ContentError::Unknown("there is no parameter", name, variables.Keys());
  }
};

bool IsDirective(std::string_view key) {
  constexpr std::string_view kDirectives[] = {"template", "with", "params", "each", "as", "grid", "if", "unless"};
  return std::ranges::count(kDirectives, key) > 0;
}

// Null, false, 0, empty text and an empty list are false. Any other text is true, even "0" or
// "false", and so is a record.
bool IsTrue(const Value& value) {
  if (value.IsString()) return !value.String().empty();
  if (value.IsList()) return !value.AsList().empty();
  if (value.IsNumber()) return value.Double() != 0;
  return value.IsBool() ? value.Bool() : !value.IsNull();
}

std::string NameOf(const Value& object) {
  const Value* name = object.Find("name");
  return name && name->IsString() ? name->String() : "";
}

/// Takes "$0", "$name" or "${name}" off the front; gives an empty name when none stands there.
std::string_view TakeVariable(std::string_view& text) {
  const auto is = [&](size_t at, int (*test)(int)) {
    return at < text.size() && test(static_cast<unsigned char>(text[at]));
  };
  if (!text.starts_with('$')) return {};
  if (const size_t close = text.find('}'); text.starts_with("${") && close != std::string_view::npos) {
    // `exchange` moves `text` past the bracket and gives the old view, from which the name is cut:
    // "${name}!" gives "name" and leaves "!".
    return std::exchange(text, text.substr(close + 1)).substr(2, close - 2);
  }
  if (!is(1, std::isalnum)) return {};
  // A name that starts with a digit is that one digit, so "$10" is `$1` followed by "0", and the
  // tenth value on needs "${10}". One that starts with a letter runs on through letters and
  // digits.
  size_t end = 2;
  while (is(1, std::isalpha) && is(end, std::isalnum)) ++end;
  return std::exchange(text, text.substr(end)).substr(1, end - 1);
}

// A whole result below the limit becomes an int, as "=6 / 2" gives 3, while "=7 / 2" stays the
// double 3.5. The limit also keeps the cast within the range of an int.
Value NumberFrom(std::string_view formula) {
  constexpr double kLargestWhole = 1e9;
  const double number = EvaluateFormula(formula);
  return number == std::floor(number) && std::abs(number) < kLargestWhole ? Value(static_cast<int>(number))
                                                                          : Value(number);
}

Value Substitute(const Value& source, const Scope& scope) {
  std::string_view rest = source.String();
  const bool isFormula = rest.starts_with('=');
  if (!isFormula && rest.find('$') == std::string_view::npos) return source;
  std::string text;
  const Value* origin = &source;
  while (!rest.empty()) {
    const std::string_view name = TakeVariable(rest);
    if (name.empty()) {
      text += rest[0];
      // "$$" stands for one dollar sign: one is added to the text and both are taken off.
      rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
      continue;
    }
    const Value& value = scope.Get(name);
    // A text that is nothing but one variable gives the value itself with its type, so "$n" can be
    // a number, list or record. With other text round it the value is written out: "n$n" gives
    // "n3". A formula never returns here, as its "=" is in `text` already.
    if (text.empty() && rest.empty()) return value;
    // A path that opens with a parameter is relative to the file that gave the parameter.
    if (text.empty()) origin = &value;
    // Lists go in as JSON, which is the form that `count(` reads in a formula.
    text += value.IsString() ? value.String() : value.ToJson();
    if (text.size() > kLongestText) throw ContentError("a text grows too long");
  }
  Value result = isFormula ? NumberFrom(std::string_view(text).substr(1)) : Value(std::move(text));
  result.TakeFileFrom(*origin);
  return result;
}

void Merge(Value& base, Value&& over);

/// A child with an inherited child's name, or path, changes that child; any other is added.
void MergeChild(Value& children, Value child, size_t inherited) {
  auto& list = children.AsList();
  const std::string path = NameOf(child);
  const size_t slash = path.find('/');
  // The search stops at the children that were there before the merge, so two new children with
  // the same name in one list both stay.
  const auto end = list.begin() + static_cast<std::ptrdiff_t>(std::min(inherited, list.size()));
  const auto match = std::ranges::find(list.begin(), end, path.substr(0, slash), NameOf);
  if (slash != std::string::npos) {
    if (match == end) throw ContentError(fmt::format("the template has no child \"{}\"", path.substr(0, slash)));
    // For "Body/Arm" the child becomes "Arm" and is merged among the children of "Body". A longer
    // path loses one step at each call.
    child.Set("name", path.substr(slash + 1));
    Value& below = match->Find("children") ? *match->Find("children") : match->Set("children", Value::List());
    MergeChild(below, std::move(child), below.AsList().size());
  } else if (match == end || path.empty()) {
    // A child with no name would match any other nameless one, so the test for an empty path makes
    // sure it is added.
    list.push_back(std::move(child));
  } else {
    Merge(*match, std::move(child));
  }
}

/// `over` is used up: what it holds moves into `base`.
void Merge(Value& base, Value&& over) {
  for (const std::string& key : over.Keys()) {
    Value& value = *over.Find(key);
    Value* old = base.Find(key);
    // "tags+" extends a "tags+" already in `base`, or else its "tags". If neither is there the key
    // is set with its plus, and a later merge can still extend it.
    Value* extended = key.ends_with('+') ? (old ? old : base.Find(key.substr(0, key.size() - 1))) : nullptr;
    if (extended) {
      // A single value becomes a list of one first, so "a" extended with ["b"] gives ["a", "b"];
      // null counts as an empty list.
      if (!extended->IsList()) *extended = extended->IsNull() ? Value::List() : Value::List({*extended});
      std::ranges::move(value.AsList(), std::back_inserter(extended->AsList()));
    } else if (key == "children" && old) {
      // Taken before the loop, since `MergeChild` lengthens the list as it goes.
      const size_t inherited = old->AsList().size();
      for (Value& child : value.AsList()) MergeChild(*old, std::move(child), inherited);
    } else if (old && old->IsRecord() && value.IsRecord()) {
      Merge(*old, std::move(value));
    } else {
      const Value* before = value.Find("before");
      // `before` points into `value`, so its text is copied out ahead of the move below.
      const std::string beforeKey = before && before->IsString() ? before->String() : "";
      base.Set(key, std::move(value), beforeKey);
    }
  }
}

// Counts the value itself and all that it holds: {"a": [1, 2]} is 4, for the record, the list and
// two numbers.
size_t CountValues(const Value& value) {
  size_t count = 1;
  if (!value.IsList() && !value.IsRecord()) return count;
  for (const Value& member : value.IsList() ? value.AsList() : value.Members()) count += CountValues(member);
  return count;
}

// Holds the state of one expansion. Exceptions skip the clean-up of `including` and `depth`, so an
// `Expander` is not to be used again after a throw.
class Expander {
 public:
  Value File(const std::string& path, const Value& arguments) {
    // `including` lists the files being expanded at this moment, not those finished, so one
    // template may be used many times side by side but not within itself.
    if (std::ranges::count(including, path) > 0) throw ContentError(path + " includes itself");
    const auto source = Content::Source(path);
    including.push_back(path);
    Value result = ContentError::At(path, [&] { return Expand(*source, Parameters(*source, arguments)); });
    including.pop_back();
    return result;
  }

 private:
  Scope Parameters(const Value& source, const Value& arguments) {
    const Value none = Value::Record();
    const Value& declared = source.Find("params") ? source.At("params") : none;
    // An argument that was never declared is an error, which catches misspelt names that would
    // otherwise leave the default in place.
    for (const std::string& name : arguments.Keys()) {
      if (!declared.Find(name)) throw ContentError::Unknown("there is no parameter", name, declared.Keys());
    }
    Scope scope;
    for (const std::string& name : declared.Keys()) {
      const Value* given = arguments.Find(name);
      const Value& fallback = declared.At(name);
      if (!given && fallback.IsString() && fallback.String() == "?")
        throw ContentError(fmt::format("\"with\" must give \"{}\"", name));
      // Given values were expanded by the includer and go in as they are. A default is expanded
      // with the parameters declared before it, so with "w" listed first, "h" may default to "$w";
      // the other way round throws.
      scope.variables.Set(name, given ? *given : Expand(fallback, scope));
    }
    return scope;
  }

  Value Expand(const Value& source, const Scope& scope) {
    if (++depth > kDeepestNesting) throw ContentError("nested too deeply");
    Value result;
    if (source.IsList()) {
      result = Value::List();
      result.TakeFileFrom(source);
      for (const Value& element : source.AsList()) AddRows(result.AsList(), element, scope);
    } else if (const Value* negated = source.Find("not")) {
      // A record with "not" becomes a bool, and its other keys are not looked at.
      result = !IsTrue(Expand(*negated, scope));
    } else if (source.IsRecord()) {
      result = NamedRecord(source, scope);
    } else {
      result = source.IsString() ? Substitute(source, scope) : source;
    }
    // A text may bring in a whole list or record through a variable, so all of that is counted.
    // Members of other values have been counted by their own calls.
    Spend(source.IsString() ? CountValues(result) : 1);
    --depth;
    return result;
  }

  void Spend(size_t values) {
    if ((made += values) > kMostValues) throw ContentError("the file grows too large");
  }

  Value NamedRecord(const Value& source, const Scope& scope) {
    const std::string name = NameOf(source);
    return name.empty() ? Record(source, scope) : ContentError::At(name, [&] { return Record(source, scope); });
  }

  Value Record(const Value& source, const Scope& scope) {
    Value own = Value::Record();
    own.TakeFileFrom(source);
    for (size_t i = 0; i < source.Keys().size(); ++i) {
      const std::string& key = source.Keys()[i];
      // A member whose "if" fails is left out along with its key, so the template's value for that
      // key stands.
      if (IsDirective(key) || !IsWanted(source.Members()[i], scope)) continue;
      const bool hasVariable = key.find('$') != std::string::npos;
      own.Set(hasVariable ? Substitute(key, scope).String() : key, Expand(source.Members()[i], scope));
    }
    const Value* name = source.Find("template");
    if (!name) return own;
    const Value arguments = source.Find("with") ? Expand(source.At("with"), scope) : Value::Record();
    Value result = Expand(*name, scope);
    // "template" may hold an object in place, which has just been expanded in this scope, or a
    // file's path. The arguments go to the file.
    if (!result.IsRecord()) result = File(Content::LocateValue(result, ".json"), arguments);
    // The record's own members are merged last and so win over the template's.
    Merge(result, std::move(own));
    return result;
  }

  bool IsWanted(const Value& source, const Scope& scope) {
    const Value* condition = source.Find("if");
    const Value* exception = source.Find("unless");
    return (!condition || IsTrue(Expand(*condition, scope))) && (!exception || !IsTrue(Expand(*exception, scope)));
  }

  void AddRows(std::vector<Value>& list, const Value& source, const Scope& scope) {
    // Comes before "each", because a grid reads that key itself to fill its cells.
    if (const Value* grid = source.Find("grid")) return AddGrid(list, source, Expand(*grid, scope), scope);
    const Value* each = source.Find("each");
    if (!each) return AddElement(list, source, scope);
    const Value rows = Expand(*each, scope);
    // A number counts rows: 3 gives rows whose value is 0, 1 and 2. Zero or less gives none.
    const int count = rows.IsNumber() ? rows.Int() : static_cast<int>(rows.AsList().size());
    for (int i = 0; i < count; ++i) {
      Scope row{&scope};
      row.variables.Set("i", i);
      NameRow(row, rows.IsNumber() ? Value(i) : rows.AsList()[i], source.Find("as"));
      AddElement(list, source, row);
    }
  }

  /// "as": "name" gives the whole row a name, "as": ["x", "y"] each of its values; without it they are $0, $1 ...
  static void NameRow(Scope& row, const Value& values, const Value* names) {
    if (names && names->IsString()) {
      row.variables.Set(names->String(), values);
      return;
    }
    // A value that is no list is a row of one cell, found as `$0`.
    const std::span<const Value> cells = values.IsList() ? std::span(values.AsList()) : std::span(&values, 1);
    if (names && names->AsList().size() != cells.size()) values.Refuse("a value for each name of \"as\"");
    for (size_t i = 0; i < cells.size(); ++i)
      row.variables.Set(names ? names->AsList()[i].String() : std::to_string(i), cells[i]);
  }

  /// With "each" beside it, the grid's cells take its rows in turn.
  void AddGrid(std::vector<Value>& list, const Value& source, const Value& size, const Scope& scope) {
    if (size.AsList().size() != 2) size.Refuse("[columns, rows]");
    const int columns = size.AsList()[0].Int();
    // Negative columns count as 0, so two negative sizes can't multiply to a positive count. The
    // product is 64 bits wide, as two large ints would overflow. With no columns the loop doesn't
    // run, so nothing is divided by zero.
    const int64_t count = int64_t{std::max(columns, 0)} * size.AsList()[1].Int();
    const Value cells = source.Find("each") ? Expand(source.At("each"), scope) : Value();
    if (!cells.IsNull() && std::ssize(cells.AsList()) != count) cells.Refuse("one row for each cell of the grid");
    // `AddElement` spends one value per cell, so a huge count throws at the limit long before `i`
    // could overflow.
    for (int i = 0; i < count; ++i) {
      Scope cell{&scope};
      cell.variables.Set("i", i);
      // Cells run along the rows: in a grid of [3, 2], cell 4 has `col` 1 and `row` 1.
      cell.variables.Set("col", i % columns);
      cell.variables.Set("row", i / columns);
      if (!cells.IsNull()) NameRow(cell, cells.AsList()[i], source.Find("as"));
      AddElement(list, source, cell);
    }
  }

  void AddElement(std::vector<Value>& list, const Value& source, const Scope& scope) {
    // Spent before the condition is tested, so that rows left out also count towards the limit and
    // a long loop of them ends.
    Spend(1);
    if (!IsWanted(source, scope)) return;
    Value element = Expand(source, scope);
    // An element with "splice" is replaced by the members of that list: [{"splice": [1, 2]}, 3]
    // becomes [1, 2, 3].
    if (Value* several = element.Find("splice")) {
      std::ranges::move(several->AsList(), std::back_inserter(list));
    } else {
      list.push_back(std::move(element));
    }
  }

  std::vector<std::string> including;
  // Grows over the whole run and is never lowered, unlike `depth`, which falls as calls return.
  size_t made = 0;
  int depth = 0;
};

}  // namespace

// No arguments are given here, so the file's own parameters take their defaults and one marked "?"
// throws.
Value ExpandFile(const std::string& path) { return Expander().File(path, Value::Record()); }
