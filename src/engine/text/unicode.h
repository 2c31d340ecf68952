// Character-level work on UTF-8 strings. Bytes that are not UTF-8 are treated as the replacement character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string ValidUtf8(std::string_view text);

/// Case changes follow Unicode, so the result may be longer than the text ("ß" becomes "SS").
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// An empty `part` replaces nothing.
std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement);

/// One string for each code point, in reading order.
std::vector<std::string> SplitCharacters(std::string_view text);
