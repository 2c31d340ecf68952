/*
 * Turns the compiler's spelling of a list of enum values into pairs of name and number, and
 * searches those pairs in either direction.
 */
#include "engine/assets/enum_names.h"

#include <algorithm>

std::vector<EnumEntry> ParseEnumEntries(std::string_view signature) {
  // "... [with auto ...kValues = {Mood::Calm, Mood::Cross, (Mood)2, ...}]": a value with no name is a cast.
  std::string_view rest = signature.substr(signature.find("= ") + 3);
  rest.remove_suffix(2);
  std::vector<EnumEntry> entries;
  // The position in the list is the value, so casts are counted though they are not kept: in
  // `{Mood::Calm, (Mood)1, Mood::Cross}` Cross gets 2.
  for (int value = 0; !rest.empty(); ++value) {
    const std::string_view item = rest.substr(0, rest.find(", "));
    // The last item has no ", " after it, hence the `min`.
    rest.remove_prefix(std::min(rest.size(), item.size() + 2));
    if (!item.starts_with('(')) entries.push_back({std::string(item.substr(item.rfind(':') + 1)), value});
  }
  return entries;
}

std::string NameAmong(std::span<const EnumEntry> entries, int value) {
  const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
  return entry == entries.end() ? std::to_string(value) : entry->name;
}

std::optional<int> ValueAmong(std::span<const EnumEntry> entries, std::string_view name) {
  const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}
