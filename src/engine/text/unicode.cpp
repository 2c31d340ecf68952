/*
 * Wraps GLib's UTF-8 functions for std::string, passing text through ValidUtf8 before GLib changes
 * its case or steps through it.
 */
#include "engine/text/unicode.h"

#include <glib.h>

namespace {

// Takes over a string that GLib allocated: copies it, then frees it with g_free.
std::string Adopt(gchar* owned) {
  std::string text(owned);
  g_free(owned);
  return text;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, which GLib does not accept.
  if (text.empty()) return {};
  return Adopt(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string ToUpperCase(std::string_view text) { return Adopt(g_utf8_strup(ValidUtf8(text).c_str(), -1)); }

std::string ToLowerCase(std::string_view text) { return Adopt(g_utf8_strdown(ValidUtf8(text).c_str(), -1)); }

std::vector<std::string> SplitCharacters(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  std::vector<std::string> characters;
  for (const char* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    characters.emplace_back(at, static_cast<size_t>(g_utf8_next_char(at) - at));
  }
  return characters;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return a == b || ToLowerCase(a) == ToLowerCase(b); }

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement) {
  if (part.empty()) return text;
  // The search resumes behind the replacement, so replacing "a" with "aa" ends: "aba" becomes
  // "aabaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
    text.replace(at, part.size(), replacement);
  }
  return text;
}
