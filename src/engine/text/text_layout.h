// A text shaped and broken into lines inside a rectangle. Measuring needs no window; only Paint makes pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the letters go. Lengths are in the caller's own units.
struct TextStyle {
  std::string family = "Noto Serif";  ///< Scripts that it lacks fall back on other installed fonts.
  float size = 40;
  float minSize = 0;  ///< Above 0, a text too large for its rectangle shrinks as far as this.
  float lineSpacing = 1;
  bool bold = false;
  bool italic = false;
  bool wrap = true;
  bool markup = true;        ///< Off, tags are shown as they are: for texts that others wrote.
  bool rightToLeft = false;  ///< Off, the text takes the direction of its first letter.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

  bool operator==(const TextStyle&) const = default;
};

/// How the letters are coloured.
struct TextInk {
  Color color;
  Color outlineColor;
  float outline = 0;  ///< Width, as a share of the letters' size.

  bool operator==(const TextInk&) const = default;
};

struct PaintedText {
  Picture picture;  ///< Empty when there is nothing to see.
  Rect area;        ///< What it covers, from the lower left corner of the room.
};

class TextLayout {
 public:
  /// A width or height of 0 sets no limit: the text then stands around that line as its alignment says.
  TextLayout(const std::string& text, const TextStyle& style, Vec2 room);
  ~TextLayout();

  /// The size of the block of lines, which may be larger than the room.
  Vec2 Size() const;
  /// Where that block stands, from the lower left corner of the room.
  Rect Block() const;
  /// The letters' size after shrinking.
  float FontSize() const;
  /// Where each line starts, in bytes of the text without its tags.
  std::vector<size_t> LineStarts() const;
  /// The id of the link under a point measured from the lower left corner of the room.
  std::optional<std::string> LinkAt(Vec2 point) const;
  /// False when no installed font has one of the characters.
  bool HasAllGlyphs() const;

  PaintedText Paint(const TextInk& ink, float pixelsPerUnit) const;

 private:
  class Lines;
  std::unique_ptr<Lines> lines;
};

bool IsFontInstalled(const std::string& family);
