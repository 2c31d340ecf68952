/*
 * Shapes a text with Pango and paints it with cairo. The constructor of Lines does all the
 * shaping: it parses the markup, settles the direction, applies style and spans, and then looks
 * for a size that fits. What it leaves is a Pango layout and `unit`, the factor from shaped pixels
 * to the caller's units. The measuring methods and Paint read these two and change neither,
 * turning Pango's downward y into the caller's upward one.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/render/pictures/bitmap.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace {

/// Texts are always shaped at this size and scaled afterwards, so lines break alike on every screen, and letters of
/// half a world unit keep their precision in Pango's fixed-point numbers.
constexpr float kShapedSize = 64;
// Bounds lengths before they become Pango's integers: a million pixels at 1024 units each still
// fits an int.
constexpr float kWidestLine = 1e6f;
constexpr float kShrinkStep = 0.94f;
constexpr float kLargestBitmapSide = 4096;
/// A clear rim around the letters lets filtering smooth their edges.
constexpr int kRimPixels = 2;

// Lets unique_ptr release C objects with their library's own function, so that early returns and
// exceptions free them too.
template <auto kRelease>
struct Releaser {
  void operator()(auto* owned) const { kRelease(owned); }
};
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

// The caller owns the returned reference. Hinting and rounding are switched off because they fit
// letters to the pixels of one size, while this layout is painted at many.
PangoContext* NewContext(bool rightToLeft) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_base_dir(context, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  return context;
}

bool StartsRightToLeft(const std::string& text) {
  // The function is deprecated in Pango, hence the macros round it. A text without any directional
  // letter is neutral and counts as left to right.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  return pango_find_base_dir(text.c_str(), -1) == PANGO_DIRECTION_RTL;
  G_GNUC_END_IGNORE_DEPRECATIONS
}

// The caller owns the attribute. Null means that the span changes no letters: it is a link, or its
// colour cannot be read.
PangoAttribute* AttributeFor(const MarkupSpan& span) {
  switch (span.kind) {
    case MarkupSpan::Kind::Bold:
      return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
    case MarkupSpan::Kind::Italic:
      return pango_attr_style_new(PANGO_STYLE_ITALIC);
    case MarkupSpan::Kind::Underline:
      return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    case MarkupSpan::Kind::Color: {
      PangoColor color;
      guint16 alpha = 0;
      if (!pango_color_parse_with_alpha(&color, &alpha, span.value.c_str())) return nullptr;
      return pango_attr_foreground_new(color.red, color.green, color.blue);
    }
    case MarkupSpan::Kind::Link:
      break;
  }
  return nullptr;
}

void SetSource(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

}  // namespace

/// Pango's side of a layout. Its measures are in shaped pixels with y down; `unit` turns them into the caller's.
class TextLayout::Lines {
 public:
  Lines(const std::string& source, const TextStyle& style, Vec2 room) : style(style), room(room) {
    // The bytes are made valid before parsing, so that span offsets match the very string that
    // Pango receives.
    text = style.markup ? ParseMarkup(ValidUtf8(source)) : MarkedText{ValidUtf8(source), {}};
    // Must be settled before the context is made and before ApplyStyle, which both read it.
    mirrored = style.rightToLeft || StartsRightToLeft(text.plain);
    PangoContext* context = NewContext(mirrored);
    layout = pango_layout_new(context);
    // The layout holds its own reference to the context.
    g_object_unref(context);
    pango_layout_set_text(layout, text.plain.c_str(), -1);
    // Otherwise each paragraph would choose its own direction instead of the context's.
    pango_layout_set_auto_dir(layout, false);
    ApplyStyle();
    ApplySpans();
    // Comes last, since it measures what the style and the spans have made of the text.
    ShrinkToFit();
  }
  ~Lines() { g_object_unref(layout); }

  Vec2 Size() const {
    const PangoRectangle block = Extents();
    // Extents come in 1/1024 of a shaped pixel. At size 40 `unit` is 0.625, so a block 128 shaped
    // pixels wide measures 80.
    return Vec2(block.width, block.height) * (unit / PANGO_SCALE);
  }

  Rect Block() const {
    const Vec2 size = Size();
    // The enums' order gives the share of the free space on the left and, as y points up, below:
    // Left, Center, Right are 0, 0.5, 1 and Top, Middle, Bottom are 1, 0.5, 0. A block of 80 set
    // right in a room of 200 starts at 120; in a room of 0 a centred one starts at -40.
    const Vec2 share(static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2);
    const Vec2 corner = (room - size) * Vec2(mirrored ? 1 - share.x : share.x, share.y);
    return Rect::Between(corner, corner + size);
  }

  /// Where Pango's origin lies, from the lower left corner of the room.
  Vec2 Origin() const {
    const Rect block = Block();
    const PangoRectangle extents = Extents();
    return Vec2(block.x, block.Max().y) + Vec2(-extents.x, extents.y) * (unit / PANGO_SCALE);
  }

  PangoLayout* layout = nullptr;
  MarkedText text;
  float unit = 1;

 private:
  PangoRectangle Extents() const {
    PangoRectangle block;
    // Asks for the logical rectangle, not the ink, so that a line's height does not depend on
    // which letters it holds.
    pango_layout_get_extents(layout, nullptr, &block);
    return block;
  }

  void ApplyStyle() {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), (style.family + ",Noto Naskh Arabic").c_str());
    // An absolute size is in pixels, not points, so no screen resolution enters into it. The
    // caller's size comes in through `unit` alone.
    pango_font_description_set_absolute_size(font.get(), kShapedSize * PANGO_SCALE);
    if (style.bold) pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    if (style.italic) pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    pango_layout_set_font_description(layout, font.get());
    // The casts rely on TextAlign and PangoAlignment sharing the order left, center, right; 2 -
    // align then swaps the outer two.
    const int align = static_cast<int>(style.align);
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(mirrored ? PANGO_ALIGN_RIGHT - align : align));
  }

  void ApplySpans() {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // An absolute height keeps the lines evenly spaced whichever fallback fonts they use.
    constexpr float kLineHeight = 1.25f;
    // With a lineSpacing of 1 this is 80 shaped pixels, or 50 units at size 40.
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(static_cast<int>(
                                                 kShapedSize * PANGO_SCALE * kLineHeight * style.lineSpacing)));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    for (const MarkupSpan& span : text.spans) {
      PangoAttribute* attribute = AttributeFor(span);
      if (!attribute) continue;
      // Both sides count bytes of the plain text and leave out the end. Inserting hands the
      // attribute over to the list, so it is not freed here.
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      pango_attr_list_insert(attributes.get(), attribute);
    }
    pango_layout_set_attributes(layout, attributes.get());
  }

  void BreakLines(float size, PangoWrapMode mode) {
    // Set even when nothing wraps, since every measure depends on it.
    unit = size / kShapedSize;
    if (!style.wrap || room.x <= 0) return;
    pango_layout_set_wrap(layout, mode);
    // The letters stay the same and the room is scaled instead: 400 units are 640 shaped pixels at
    // size 40 but 1280 at size 20, so a smaller size fits more on a line. Rounding up keeps a line
    // that just fits from being broken.
    pango_layout_set_width(layout, static_cast<int>(std::ceil(std::min(room.x / unit, kWidestLine) * PANGO_SCALE)) + 1);
  }

  bool Fits() const {
    // Forgives one shaped pixel, so that the rounding up in BreakLines does not count as an
    // overflow.
    const Vec2 size = Size() - unit;
    return (room.x <= 0 || size.x <= room.x) && (room.y <= 0 || size.y <= room.y);
  }

  /// Smaller letters are preferred to a word cut in two.
  void ShrinkToFit() {
    constexpr float kSmallestSize = 1e-3f;
    // A size of 0 would make `unit` 0, which BreakLines and LinkAt divide by.
    float size = std::max(style.size, kSmallestSize);
    // From 40 with a minSize of 36 this tries 40 and 37.6, then stops at 36, as the next step
    // would be 35.3. That last size is taken without a test, and there words may be cut. With no
    // minSize the loop is skipped.
    while (style.minSize > 0 && size > style.minSize) {
      BreakLines(size, PANGO_WRAP_WORD);
      if (Fits()) return;
      size = std::max(size * kShrinkStep, style.minSize);
    }
    BreakLines(size, PANGO_WRAP_WORD_CHAR);
  }

  TextStyle style;
  Vec2 room;
  /// In a right-to-left text, left and right alignment change places.
  bool mirrored = false;
};

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Vec2 room)
    : lines(std::make_unique<Lines>(text, style, room)) {}

TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const { return lines->Size(); }

Rect TextLayout::Block() const { return lines->Block(); }

float TextLayout::FontSize() const { return lines->unit * kShapedSize; }

bool TextLayout::HasAllGlyphs() const { return pango_layout_get_unknown_glyphs_count(lines->layout) == 0; }

std::vector<size_t> TextLayout::LineStarts() const {
  std::vector<size_t> starts;
  // The list belongs to the layout and must not be freed.
  for (GSList* line = pango_layout_get_lines_readonly(lines->layout); line; line = line->next) {
    starts.push_back(static_cast<PangoLayoutLine*>(line->data)->start_index);
  }
  return starts;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  // Undoes Origin and `unit`, and clamps because a far point would overflow the casts to int
  // below.
  const Vec2 shaped =
      glm::clamp((point - lines->Origin()) / lines->unit, -kWidestLine, kWidestLine) * float{PANGO_SCALE};
  int index = 0;
  int trailing = 0;
  // False means that the point lies outside the lines; the index then names merely the nearest
  // character, so it is not used.
  if (!pango_layout_xy_to_index(lines->layout, static_cast<int>(shaped.x), static_cast<int>(-shaped.y), &index,
                                &trailing)) {
    return std::nullopt;
  }
  const auto at = static_cast<size_t>(index);
  for (const MarkupSpan& span : lines->text.spans) {
    if (span.kind == MarkupSpan::Kind::Link && span.begin <= at && at < span.end) return span.value;
  }
  return std::nullopt;
}

PaintedText TextLayout::Paint(const TextInk& ink, float pixelsPerUnit) const {
  PangoRectangle letters;
  pango_layout_get_pixel_extents(lines->layout, &letters, nullptr);
  // The negated comparison also turns away a NaN.
  if (letters.width <= 0 || letters.height <= 0 || !(pixelsPerUnit > 0)) return {};

  const float outline = ink.outline * kShapedSize;
  // From here lengths are in shaped pixels, and `scale` is bitmap pixels for each of them. The
  // outline adds its width on both sides.
  const Vec2 inked = Vec2(letters.width, letters.height) + 2 * outline;
  // Leaves space for the rim and for rounding up. A text too large for this is painted at a lower
  // scale and still covers its full area.
  const float longestSide = kLargestBitmapSide - 2 * kRimPixels - 1;
  const float scale = std::min(pixelsPerUnit * lines->unit, longestSide / std::max(inked.x, inked.y));
  const Vec2 corner = Vec2(letters.x, letters.y) - outline - kRimPixels / scale;

  const glm::ivec2 pixels = glm::ivec2(glm::ceil(inked * scale)) + 2 * kRimPixels;
  Bitmap bitmap(pixels.x, pixels.y);
  // Measured from the whole pixels of the bitmap, not from the letters, so that rounding up does
  // not stretch the picture.
  const Vec2 size = Vec2(bitmap.width, bitmap.height) * (lines->unit / scale);
  const Vec2 upperLeft = lines->Origin() + Vec2(corner.x, -corner.y) * lines->unit;

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.Stride()));
  const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
  cairo_t* cairo = owner.get();
  // Scaling comes first, so that the translation is in shaped pixels like `corner`.
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, -corner.x, -corner.y);
  if (outline > 0) {
    pango_cairo_layout_path(cairo, lines->layout);
    SetSource(cairo, ink.outlineColor);
    // A stroke lies half on each side of the path, hence the double width; the letters painted
    // next cover the inner half.
    cairo_set_line_width(cairo, 2 * outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  SetSource(cairo, ink.color);
  pango_cairo_show_layout(cairo, lines->layout);
  // Cairo draws straight into the bitmap's memory, so it must be done with it before the bitmap is
  // moved away.
  cairo_surface_finish(surface.get());
  return {Picture(std::move(bitmap)), {upperLeft.x, upperLeft.y - size.y, size.x, size.y}};
}

bool IsFontInstalled(const std::string& family) {
  return pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str()) != nullptr;
}
