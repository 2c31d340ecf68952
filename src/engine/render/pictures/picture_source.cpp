/*
 * Makes the kinds of picture source and turns them into pixels with cairo. The Make functions hand
 * back shared, constant sources, and those for bitmaps and cut-outs check their input first, so no
 * source exists with a side out of range there. Rasterise wraps the target memory in a cairo
 * surface, scales the canvas so that the source's own size fills it, and calls the virtual Paint.
 * A cut-out's Paint calls that of the source it holds, so cut-outs can nest.
 */
#include "engine/render/pictures/picture_source.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Borrows the bitmap's pixels without copying them, so the bitmap must outlive every use of the
// surface. The const_cast is there because cairo takes a plain pointer; the surface serves only as
// a source, so nothing is written through it.
Surface SurfaceOver(const Bitmap& bitmap) {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
  return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.Stride()),
          cairo_surface_destroy};
}

class PixelSource final : public PictureSource {
 public:
  // The base class is initialised before `bitmap`, so width and height are read before the pixels
  // are moved away.
  PixelSource(Bitmap pixels, std::string path)
      : PictureSource(Kind::Pixels, Vec2(pixels.width, pixels.height), std::move(path)), bitmap(std::move(pixels)) {}

  void Paint(cairo_t* canvas) const override {
    cairo_set_source_surface(canvas, SurfaceOver(bitmap).get(), 0, 0);
    // Filtering at the border repeats the edge pixels instead of mixing in transparency; the
    // rectangle below keeps the padding from showing outside the picture.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, size.x, size.y);
    cairo_fill(canvas);
  }

 private:
  Bitmap bitmap;
};

class CutSource final : public PictureSource {
 public:
  CutSource(SharedSource from, std::vector<Vec2> corners, Vec2 low, Vec2 high)
      : PictureSource(from->kind, high - low, from->path),
        whole(std::move(from)),
        polygon(std::move(corners)),
        origin(low) {}

  // The corners are in the coordinates of `whole`. With `origin` at (30, 20), the point (30, 20)
  // of the whole lands on (0, 0).
  void Paint(cairo_t* canvas) const override {
    cairo_translate(canvas, -origin.x, -origin.y);
    // Painted apart first: a clip would thin its edge anew for every shape of the picture, and let lower ones through.
    cairo_push_group(canvas);
    whole->Paint(canvas);
    // Ending the group also restores the canvas state from before it, so whatever `whole` did to
    // the transformation is undone and the corners below still fit.
    cairo_pop_group_to_source(canvas);
    for (const Vec2& corner : polygon) cairo_line_to(canvas, corner.x, corner.y);
    cairo_fill(canvas);
  }

 private:
  SharedSource whole;
  std::vector<Vec2> polygon;
  Vec2 origin;
};

class FilmSource final : public PictureSource {
 public:
  explicit FilmSource(Vec2 size) : PictureSource(Kind::Film, size) {}

  void Paint(cairo_t*) const override { throw PictureError("a render texture can only be drawn"); }
};

}  // namespace

Bitmap PictureSource::Rasterise(int width, int height) const {
  Bitmap bitmap(width, height);
  Rasterise(bitmap.pixels.data(), width, height, bitmap.Stride());
  return bitmap;
}

void PictureSource::Rasterise(uint32_t* topLeft, int width, int height, int stride) const {
  // What the drawing library makes aside while it paints a group or a clip is as large as what it paints onto, so a
  // large drawing is painted a band at a time, each band the whole drawing seen through it.
  constexpr int kBandPixels = 1 << 20;
  constexpr int kLeastBandRows = 64;
  // At a width of 4096 a band has 256 rows, so a height of 600 is painted in bands of 256, 256 and
  // 88 rows. A cut-out takes over the kind of its whole, so one from a vector drawing is banded
  // too.
  const int bandRows = kind == Kind::Vector ? std::max(kBandPixels / std::max(width, 1), kLeastBandRows) : height;
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    auto* const band = reinterpret_cast<unsigned char*>(topLeft) + static_cast<ptrdiff_t>(top) * stride;
    const Surface surface(cairo_image_surface_create_for_data(band, CAIRO_FORMAT_ARGB32, width, rows, stride),
                          cairo_surface_destroy);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    // Must come before the scaling, as `top` counts rows of the target and not units of the
    // picture.
    cairo_translate(canvas.get(), 0, -top);
    cairo_scale(canvas.get(), width / static_cast<double>(size.x), height / static_cast<double>(size.y));
    Paint(canvas.get());
    cairo_surface_flush(surface.get());
  }
}

SharedSource MakePixelSource(Bitmap bitmap, std::string path) {
  CheckPictureSize(bitmap.width, bitmap.height);
  return std::make_shared<PixelSource>(std::move(bitmap), std::move(path));
}

// The bounding box of the corners becomes the new picture's size. It may reach past the whole:
// from x = 90 to 120 on a picture 100 wide gives a cut-out 30 wide. Merely touching an edge from
// outside counts as lying outside.
SharedSource MakeCutSource(SharedSource whole, std::vector<Vec2> polygon) {
  if (!whole || whole->kind == PictureSource::Kind::Film) throw PictureError("there is no picture to cut");
  if (polygon.size() < 3) throw PictureError("a cut-out needs at least three corners");
  Vec2 low = polygon.front();
  Vec2 high = low;
  for (const Vec2& corner : polygon) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  CheckPictureSize(high.x - low.x, high.y - low.y);
  if (high.x <= 0 || high.y <= 0 || low.x >= whole->size.x || low.y >= whole->size.y) {
    throw PictureError("the cut-out lies outside the picture");
  }
  return std::make_shared<CutSource>(std::move(whole), std::move(polygon), low, high);
}

SharedSource MakeFilmSource(Vec2 size) { return std::make_shared<FilmSource>(size); }
