// The tags a text may hold: <b>, <i>, <u>, <color=red>, <color=#007B04> (or just <#007B04>), <link="id"> and <br>.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A stretch of a text that a tag applies to, in bytes of the text without its tags.
struct MarkupSpan {
  enum class Kind { Bold, Italic, Underline, Color, Link };

  Kind kind;
  size_t begin;
  size_t end;
  std::string value;  ///< The colour or the link's id.
};

struct MarkedText {
  std::string plain;
  std::vector<MarkupSpan> spans;  ///< In the order they open, so an inner span follows the one it overrides.
};

/// Never fails: what is not a known tag stays in the text, and a tag left open runs to the end.
MarkedText ParseMarkup(std::string_view text);
