// The names of an `enum class`, read from the compiler so that no enum needs a table of its own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct EnumEntry {
  std::string name;
  int value;
};

/// Picks the names out of the compiler's text for a list of the values 0, 1, 2 ...
std::vector<EnumEntry> ParseEnumEntries(std::string_view signature);

template <auto... kValues>
const char* SignatureOfValues() {
  return __PRETTY_FUNCTION__;
}

/// Finds the values 0 to 255. An enum with others specialises this with its own `Entries`.
template <class E>
struct EnumTable {
  static std::span<const EnumEntry> Entries() {
    static const auto entries = ParseEnumEntries([]<int... kIndex>(std::integer_sequence<int, kIndex...>) {
      return SignatureOfValues<static_cast<E>(kIndex)...>();
    }(std::make_integer_sequence<int, 256>()));
    return entries;
  }
};

/// The number itself for a value with no name.
std::string NameAmong(std::span<const EnumEntry> entries, int value);
std::optional<int> ValueAmong(std::span<const EnumEntry> entries, std::string_view name);

template <class E>
std::string EnumName(E value) {
  return NameAmong(EnumTable<E>::Entries(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = ValueAmong(EnumTable<E>::Entries(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
