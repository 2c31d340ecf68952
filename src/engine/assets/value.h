// Value: a piece of JSON that remembers the file it was written in, and the error that refuses bad content.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Its text gains the file and the place on its way out.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& cause) : std::runtime_error(cause) {}
  /// `<what> "<name>" (did you mean "<the closest known name>"?)`
  static ContentError Unknown(std::string_view what, std::string_view name, const std::vector<std::string>& known);

  /// Runs `work`, and puts "<place>: " before the text of whatever it throws.
  template <class Work>
  static decltype(auto) At(std::string_view place, Work&& work) {
    try {
      return work();
    } catch (const std::exception& error) {
      throw ContentError(std::string(place) + ": " + error.what());
    }
  }
};

/// The typed readers throw a `ContentError` that says what was expected and what is there.
class Value {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, String, List, Record };

  Value() = default;
  Value(bool flag) : kind(Kind::Bool), integer(flag) {}
  Value(int number) : Value(int64_t{number}) {}
  Value(int64_t number) : kind(Kind::Integer), integer(number) {}
  Value(double number) : kind(Kind::Real), real(number) {}
  /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Value(float number);
  Value(std::string string) : kind(Kind::String), text(std::move(string)) {}
  Value(const char* string) : Value(std::string(string)) {}
  static Value List(std::vector<Value> elements = {});
  static Value Record();

  /// JSON with comments. Refuses duplicate keys and very deep nesting. `file` is its path in the content, if any.
  static Value Parse(std::string_view json, std::string_view file = {});
  /// Compact, keys in order.
  std::string ToJson() const;

  Kind Type() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsString() const { return kind == Kind::String; }
  bool IsList() const { return kind == Kind::List; }
  bool IsRecord() const { return kind == Kind::Record; }

  bool Bool() const;
  int Int() const;
  int64_t Int64() const;
  double Double() const;
  float Float() const;
  const std::string& String() const;
  const std::vector<Value>& AsList() const;
  std::vector<Value>& AsList();

  const std::vector<std::string>& Keys() const;
  /// A record's values, in the order of its keys.
  const std::vector<Value>& Members() const;
  /// Null when the key is absent or this is no record.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// Throws when the key is absent.
  const Value& At(std::string_view key) const;
  /// A new key goes before the key `before`, or last.
  Value& Set(std::string_view key, Value value, std::string_view before = {});
  void Erase(std::string_view key);

  /// The content file in which it was written; paths in it are relative to that.
  std::string_view File() const { return file; }
  void TakeFileFrom(const Value& other) { file = other.file; }

  [[noreturn]] void Refuse(std::string_view expected) const;

 private:
  friend class ValueParser;

  Kind kind = Kind::Null;
  union {
    int64_t integer = 0;
    double real;
  };
  std::string_view file;
  std::string text;
  std::vector<std::string> keys;
  std::vector<Value> items;
};
