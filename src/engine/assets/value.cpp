/*
 * Parses JSON text into Value trees, reads them with type checks, and writes them out again. The
 * JSON library drives ValueParser with events: open containers wait on a stack, and a finished
 * value goes into the container around it or becomes the result. In a record, `keys` and `items`
 * run in parallel, so a change to one must be matched in the other at the same index. A typed
 * reader that meets the wrong kind ends in Refuse, which quotes the value in a ContentError.
 */
#include "engine/assets/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

namespace {

constexpr size_t kDeepestNesting = 100;
constexpr size_t kLongestQuote = 60;

// Counts the insertions, deletions and replacements that turn `a` into `b`: "scal" and "scale" are
// 1 apart. One row is enough, as `row[j]` holds the distance from the letters of `a` read so far
// to the first j letters of `b`.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j <= b.size(); ++j) {
      // `diagonal` carries the old `row[j - 1]`, which has been overwritten by now; the exchange
      // saves the old `row[j]` for the next round.
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
    }
  }
  return row.back();
}

/// File names are kept once, for good, so that a value only points at its own.
std::string_view KeptName(std::string_view file) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::scoped_lock lock(mutex);
  // A set does not move its elements when it grows, so the views handed out earlier stay valid.
  return *names.emplace(file).first;
}

nlohmann::ordered_json ToLibraryForm(const Value& value) {
  if (value.IsBool()) return value.Bool();
  // Integers are asked for before numbers in general, which would write 5 as 5.0.
  if (value.Type() == Value::Kind::Integer) return value.Int64();
  if (value.IsNumber()) return value.Double();
  if (value.IsString()) return value.String();
  nlohmann::ordered_json json;
  if (value.IsList()) {
    json = nlohmann::ordered_json::array();
    for (const Value& element : value.AsList()) json.push_back(ToLibraryForm(element));
  } else if (value.IsRecord()) {
    json = nlohmann::ordered_json::object();
    for (const std::string& key : value.Keys()) json[key] = ToLibraryForm(value.At(key));
  }
  return json;
}

}  // namespace

/// Builds values from the JSON library's stream of events, whose names these methods carry.
class ValueParser {
 public:
  explicit ValueParser(std::string_view file) : file(KeptName(file)) {}

  bool null() { return Put({}); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(int64_t number) { return Put(number); }
  bool number_unsigned(uint64_t number) {
    // A number past the range of int64_t, from 9223372036854775808 on, becomes a real and may be
    // rounded.
    return std::in_range<int64_t>(number) ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string& /*text*/) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  static bool binary(nlohmann::json::binary_t& /*bytes*/) { return false; }
  bool start_object(size_t /*count*/) { return Open(Value::Record()); }
  bool start_array(size_t /*count*/) { return Open(Value::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    if (open.back().Find(name)) throw ContentError(fmt::format("the key \"{}\" stands twice", name));
    // From here until its value arrives through Put, the record has one key more than it has
    // items.
    open.back().keys.push_back(std::move(name));
    return true;
  }
  static bool parse_error(size_t /*offset*/, const std::string& /*token*/, const nlohmann::json::exception& error) {
    const std::string text = error.what();
    throw ContentError(text.substr(text.find("] ") + 2));
  }

  Value result;

 private:
  bool Put(Value value) {
    value.file = file;
    (open.empty() ? result : open.back().items.emplace_back()) = std::move(value);
    return true;
  }
  bool Open(Value container) {
    if (open.size() >= kDeepestNesting) throw ContentError("nested too deeply");
    open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    // Moved out before the pop destroys its place; Put then finds the parent, if there is one, at
    // the end of the stack.
    Value container = std::move(open.back());
    open.pop_back();
    return Put(std::move(container));
  }

  std::string_view file;
  std::vector<Value> open;
};

ContentError ContentError::Unknown(std::string_view what, std::string_view name,
                                   const std::vector<std::string>& known) {
  std::string text = fmt::format("{} \"{}\"", what, name);
  const auto closest =
      std::ranges::min_element(known, {}, [&](const auto& other) { return EditDistance(name, other); });
  // The allowed distance grows with the name: "postion" has 7 letters, so up to 1 + 7 / 3 = 3
  // changes still bring a suggestion. With no known names there is none.
  if (closest != known.end() && EditDistance(name, *closest) <= 1 + name.size() / 3) {
    text += fmt::format(" (did you mean \"{}\"?)", *closest);
  }
  return ContentError(text);
}

Value::Value(float number) : Value(double{number}) {
  // Widening 0.1f gives about 0.10000000149; printing the float as "0.1" and reading that as a
  // double gives 0.1.
  const std::string shortest = fmt::format("{}", number);
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), real);
}

Value Value::List(std::vector<Value> elements) {
  Value list;
  list.kind = Kind::List;
  list.items = std::move(elements);
  return list;
}

Value Value::Record() {
  Value record;
  record.kind = Kind::Record;
  return record;
}

Value Value::Parse(std::string_view json, std::string_view file) {
  ValueParser parser(file);
  nlohmann::json::sax_parse(json, &parser, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return std::move(parser.result);
}

std::string Value::ToJson() const {
  // Broken UTF-8 is replaced rather than thrown at, since Refuse needs this text for its own
  // error.
  return ToLibraryForm(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Value::Refuse(std::string_view expected) const {
  std::string found = ToJson();
  if (found.size() > kLongestQuote) found = found.substr(0, kLongestQuote) + "...";
  throw ContentError(fmt::format("expected {}, found {}", expected, found));
}

bool Value::Bool() const {
  if (!IsBool()) Refuse("true or false");
  return integer != 0;
}

int Value::Int() const {
  if (!std::in_range<int>(Int64())) Refuse("a smaller number");
  return static_cast<int>(Int64());
}

int64_t Value::Int64() const {
  constexpr double kLargestExact = 9e15;
  if (kind == Kind::Integer) return integer;
  // 2.0 passes as 2, while 2.5, NaN and infinity are refused. Up to 9e15, just below 2^53, a
  // double still holds whole numbers exactly.
  if (kind != Kind::Real || real != std::floor(real) || std::abs(real) > kLargestExact) Refuse("a whole number");
  return static_cast<int64_t>(real);
}

double Value::Double() const {
  if (!IsNumber()) Refuse("a number");
  return kind == Kind::Integer ? static_cast<double>(integer) : real;
}

float Value::Float() const {
  // Written as a negated `<=` so that NaN is refused too.
  if (!(std::abs(Double()) <= std::numeric_limits<float>::max())) Refuse("a smaller number");
  return static_cast<float>(Double());
}

const std::string& Value::String() const {
  if (!IsString()) Refuse("a text");
  return text;
}

const std::vector<Value>& Value::AsList() const {
  if (!IsList()) Refuse("a list");
  return items;
}

std::vector<Value>& Value::AsList() {
  if (!IsList()) Refuse("a list");
  return items;
}

const std::vector<std::string>& Value::Keys() const {
  if (!IsRecord()) Refuse("a record");
  return keys;
}

const std::vector<Value>& Value::Members() const {
  if (!IsRecord()) Refuse("a record");
  return items;
}

const Value* Value::Find(std::string_view key) const {
  const auto place = std::ranges::find(keys, key);
  return place == keys.end() ? nullptr : &items[place - keys.begin()];
}

Value* Value::Find(std::string_view key) {
  const auto place = std::ranges::find(keys, key);
  return place == keys.end() ? nullptr : &items[place - keys.begin()];
}

const Value& Value::At(std::string_view key) const {
  const Value* member = Find(key);
  if (!member) Refuse(fmt::format("a record with \"{}\"", key));
  return *member;
}

Value& Value::Set(std::string_view key, Value value, std::string_view before) {
  if (!IsRecord()) Refuse("a record");
  // A key that is already there keeps its place, and `before` is ignored.
  if (Value* member = Find(key)) return *member = std::move(value);
  // An index and not an iterator, as it serves both vectors. Setting "b" before "c" in a record of
  // "a" and "c" gives index 1; an unknown `before` gives the end.
  const auto index = (before.empty() ? keys.end() : std::ranges::find(keys, before)) - keys.begin();
  keys.emplace(keys.begin() + index, key);
  return *items.insert(items.begin() + index, std::move(value));
}

void Value::Erase(std::string_view key) {
  const auto place = std::ranges::find(keys, key);
  if (place == keys.end()) return;
  // The item goes first, as `place` points into `keys` and is void once that changes.
  items.erase(items.begin() + (place - keys.begin()));
  keys.erase(place);
}
