#include "engine/render/pictures/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>

#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

struct Sides {
  int64_t width;
  int64_t height;
};

int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) throw PictureError("the picture is cut short");
  int64_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

Sides JpegSides(std::string_view bytes) {
  for (size_t at = kJpegSignature.size();;) {
    const int64_t marker = BigEndian(bytes, at, 2);
    if (marker < 0xff00) throw PictureError("the JPEG header is damaged");
    const bool isFrame = (marker & 0xfff0) == 0xffc0 && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
    if (isFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool isPadding = marker == 0xffff;
    at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
}

// Read from the header, so that a small file cannot make the decoder ask for gigabytes.
Sides DeclaredSides(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  if (bytes.starts_with(kJpegSignature)) return JpegSides(bytes);
  throw PictureError("not a PNG or JPEG picture");
}

}  // namespace

void CheckPictureSize(double width, double height) {
  if (width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide) return;
  throw PictureError(
      fmt::format("a picture's sides must be 1 to {} pixels, not {:g} x {:g}", kMaxPictureSide, width, height));
}

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
  CheckPictureSize(width, height);
  pixels.resize(static_cast<size_t>(width) * height);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const Sides sides = DeclaredSides(bytes);
  CheckPictureSize(static_cast<double>(sides.width), static_cast<double>(sides.height));
  const Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!read) throw PictureError(fmt::format("the picture is damaged ({})", IMG_GetError()));
  const Surface argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) throw PictureError(SDL_GetError());

  Bitmap bitmap(argb->w, argb->h);
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), bitmap.Stride());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // cairo wants a pointer it could write through, but only reads it here.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, Stride());
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw PictureError(cairo_status_to_string(status));
  return png;
}

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("no such pixel");
  const uint32_t pixel = Row(y)[x];
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
  const float alpha = channel(24);
  if (alpha == 0) return {0, 0, 0, 0};
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}
