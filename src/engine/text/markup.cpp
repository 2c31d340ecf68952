/*
 * Splits a tagged text into plain text and spans in one pass, without a tree or a stack. Opening a
 * tag adds a span that begins at the plain text's current length, and closing one fills in its
 * end. Tags may thus overlap: "<b>a<i>b</b>c</i>" gives "abc" with bold over 0 to 2 and italic
 * over 1 to 3.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = MarkupSpan::Kind;

// Larger than any real offset, so the std::min in ParseMarkup ends such a span at the end of the
// text.
constexpr size_t kStillOpen = std::string::npos;

std::string_view Trim(std::string_view text, std::string_view unwanted) {
  const size_t first = text.find_first_not_of(unwanted);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

std::optional<Kind> KindNamed(std::string_view name) {
  if (name == "b") return Kind::Bold;
  if (name == "i") return Kind::Italic;
  if (name == "u") return Kind::Underline;
  if (name == "color") return Kind::Color;
  if (name == "link") return Kind::Link;
  return std::nullopt;
}

bool Open(std::string_view tag, MarkedText& text) {
  const bool bareColor = tag.starts_with('#');
  const size_t equals = tag.find('=');
  const auto kind = bareColor ? Kind::Color : KindNamed(Trim(tag.substr(0, equals), " "));
  if (!kind) return false;
  // A bare colour keeps its "#" as part of the value; otherwise the value is what follows "=",
  // without quotes or spaces round it.
  std::string_view value = bareColor ? tag : "";
  if (!bareColor && equals != std::string_view::npos) value = Trim(tag.substr(equals + 1), " \"'");
  text.spans.push_back({*kind, text.plain.size(), kStillOpen, std::string(value)});
  return true;
}

bool Close(std::string_view name, MarkedText& text) {
  const auto kind = KindNamed(name);
  if (!kind) return false;
  const auto innermost = std::find_if(text.spans.rbegin(), text.spans.rend(), [&](const MarkupSpan& span) {
    return span.kind == *kind && span.end == kStillOpen;
  });
  // A closing tag with nothing to close changes no span, yet counts as a tag and vanishes from the
  // text.
  if (innermost != text.spans.rend()) innermost->end = text.plain.size();
  return true;
}

/// Takes what stands between "<" and ">"; false when that is no tag of ours.
bool ApplyTag(std::string_view tag, MarkedText& text) {
  if (Trim(tag, " /") == "br") {
    text.plain += '\n';
    return true;
  }
  return tag.starts_with('/') ? Close(Trim(tag.substr(1), " "), text) : Open(tag, text);
}

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
  MarkedText marked;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<') {
      // A second "<" before any ">" makes the first an ordinary character: "a < b <i>c</i>"
      // becomes "a < b c" with italic over 6 to 7.
      const size_t end = text.find_first_of("<>", at + 1);
      if (end != std::string_view::npos && text[end] == '>' && ApplyTag(text.substr(at + 1, end - at - 1), marked)) {
        at = end;
        continue;
      }
    }
    marked.plain += text[at];
  }
  for (MarkupSpan& span : marked.spans) span.end = std::min(span.end, marked.plain.size());
  return marked;
}
