// What the document database stores: documents of named fields, in collections, found by path.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/clock.h"

/// Written in place of a value, it becomes the database's own UTC time; it is read back as a Moment.
struct ServerTimestamp {
  bool operator==(const ServerTimestamp&) const = default;
};

using FieldValue = std::variant<bool, std::int64_t, std::string, Moment, ServerTimestamp>;
using DocumentFields = std::map<std::string, FieldValue>;

struct Document {
  /// `fallback` when the field is missing or of another type. `T` is bool, std::int64_t, std::string or Moment.
  template <class T>
  T Get(const std::string& field, T fallback = {}) const {
    const auto found = fields.find(field);
    const T* value = found == fields.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  std::string id;
  bool exists = false;
  DocumentFields fields;
};

/// Collection and document names by turns: `DocumentPath("live_ops") / eventName / "tables"`.
class DocumentPath {
 public:
  explicit DocumentPath(std::string collection) : segments{std::move(collection)} {}

  DocumentPath operator/(std::string segment) const;
  std::string Text() const;

  /// Both are false when a segment is empty or holds a "/".
  bool IsCollection() const { return IsWellFormed() && segments.size() % 2 == 1; }
  bool IsDocument() const { return IsWellFormed() && segments.size() % 2 == 0; }
  const std::string& Id() const { return segments.back(); }
  DocumentPath Parent() const;

 private:
  bool IsWellFormed() const;

  std::vector<std::string> segments;
};
