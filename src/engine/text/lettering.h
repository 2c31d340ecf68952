// Lettering: what `Text` on a canvas and `WorldText` have in common.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

class DrawList;

/// Every field may simply be assigned: nothing is shaped until it is measured or drawn. Texts are held in reading
/// order; joining letters and right-to-left order are seen to here.
class Lettering : public TextStyle {
 public:
  void SetText(std::string newText) { text = std::move(newText); }
  /// The text without its tags.
  std::string PlainText() const;
  /// The room that they would like at full size, when broken at a width; 0 breaks no line.
  Vec2 PreferredSize(float width = 0) const;
  /// Where each line starts, in bytes of `PlainText`.
  std::vector<size_t> LineStarts() const { return Lines().LineStarts(); }
  /// Whether the font, or one that it falls back on, can show every character.
  bool HasCharacters(const std::string& characters) const;
  /// The style with the font's part worked in.
  TextStyle FullStyle() const;

  std::string text;
  /// With none it is set in `family`.
  Ref<Font> font;
  /// A width above 0, as a share of the letters' size, overrides the font's outline.
  float outline = 0;
  Color outlineColor{0.23f, 0.14f, 0.09f, 1};

 protected:
  ~Lettering() = default;

  template <class T>
  static void DescribeLettering(ClassInfo<T>& info) {
    info.Field("text", &T::text)
        .Field("font", &T::font)
        .Field("size", &T::size)
        .Field("minSize", &T::minSize)
        .Field("lineSpacing", &T::lineSpacing)
        .Field("bold", &T::bold)
        .Field("italic", &T::italic)
        .Field("wrap", &T::wrap)
        .Field("markup", &T::markup)
        .Field("rightToLeft", &T::rightToLeft)
        .Field("align", &T::align)
        .Field("verticalAlign", &T::verticalAlign)
        .Field("outline", &T::outline)
        .Field("outlineColor", &T::outlineColor)
        .Operation("SetText", &T::SetText);
  }

  /// The rectangle to fill, in the object's own space.
  virtual Rect Room() const = 0;
  const TextLayout& Lines() const;
  /// `tint` multiplies letters and outline alike.
  void DrawLetters(DrawList& list, Color letters, Color tint);

 private:
  struct Shaped {
    std::string text;
    TextStyle style;
    Vec2 room{0};
    std::unique_ptr<TextLayout> lines;
    std::optional<PaintedText> painted;
    TextInk ink;
    float paintedScale = 0;
  };

  TextInk InkFor(Color letters) const;

  mutable Shaped shaped;
  float lastScale = 0;
};
