/*
 * Turns a text and its style into a picture, keeping both the laid-out lines and the painted
 * bitmap in `shaped`. Lines() replaces the whole of it once text, full style or room differ, which
 * also drops the picture. DrawLetters therefore asks for the lines first, and then repaints only
 * if the ink or the scale calls for it.
 */
#include "engine/text/lettering.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/text/markup.h"

namespace {

// While a text grows or shrinks, its picture is stretched within these bounds rather than painted in every frame.
constexpr float kMostStretch = 1.3f;
constexpr float kMostSqueeze = 0.5f;
constexpr float kSameScale = 0.01f;

// The tolerance is a share of b: around 100 it spans 99 to 101.
bool IsNear(float a, float b) { return std::abs(a - b) <= kSameScale * b; }

}  // namespace

std::string Lettering::PlainText() const { return markup ? ParseMarkup(text).plain : text; }

TextStyle Lettering::FullStyle() const {
  TextStyle style = *this;
  if (font) {
    style.family = font->family;
    style.bold = bold || font->bold;
  }
  return style;
}

Vec2 Lettering::PreferredSize(float width) const {
  TextStyle style = FullStyle();
  style.minSize = 0;
  return TextLayout(text, style, {width, 0}).Size();
}

bool Lettering::HasCharacters(const std::string& characters) const {
  return TextLayout(characters, FullStyle(), Vec2(0)).HasAllGlyphs();
}

const TextLayout& Lettering::Lines() const {
  const TextStyle style = FullStyle();
  const Vec2 room = Room().Size();
  if (!shaped.lines || shaped.text != text || shaped.style != style || shaped.room != room) {
    shaped = {text, style, room, std::make_unique<TextLayout>(text, style, room), {}, {}, 0};
  }
  return *shaped.lines;
}

// The letters' alpha is left to the drawing, so that a fade paints nothing anew.
TextInk Lettering::InkFor(Color letters) const {
  const bool fromFont = outline <= 0 && font;
  const Color rim = fromFont ? font->outlineColor : outlineColor;
  // Drawing multiplies the whole picture by letters.a, so the rim is divided by it here: a rim of
  // 0.25 with letters of 0.5 is painted at 0.5 and shows at 0.25. DrawLetters has already returned
  // for a zero alpha.
  return {letters.WithAlpha(1), rim.WithAlpha(Clamp01(rim.a / letters.a)), Clamp01(fromFont ? font->outline : outline)};
}

void Lettering::DrawLetters(DrawList& list, Color letters, Color tint) {
  const float scale = list.PixelsPerUnit();
  if (text.empty() || letters.a <= 0 || !(scale > 0)) return;
  const TextLayout& lines = Lines();
  const TextInk ink = InkFor(letters);
  // At rest means the same scale as in the previous draw. A picture painted at 100 serves from 50
  // to 130 while the scale moves, but is painted anew if it settles at 120.
  const bool atRest = std::exchange(lastScale, scale) == scale;
  const bool sharpEnough =
      atRest ? IsNear(scale, shaped.paintedScale)
             : scale <= shaped.paintedScale * kMostStretch && scale >= shaped.paintedScale * kMostSqueeze;
  if (!shaped.painted || shaped.ink != ink || !sharpEnough) {
    shaped.painted = lines.Paint(ink, scale);
    shaped.ink = ink;
    shaped.paintedScale = scale;
  }
  const auto& [picture, area] = *shaped.painted;
  const Vec2 corner = Room().Min();
  if (picture)
    list.Draw(picture, Rect::Between(corner + area.Min(), corner + area.Max()), tint.WithAlpha(tint.a * letters.a));
}
