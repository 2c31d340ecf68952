#include "engine/render/pictures/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <future>
#include <memory>
#include <span>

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

// Quick over small: a screenshot is written at once and read by people, and the strongest settings take several times
// as long for a file a quarter smaller. Each row is filtered against its left neighbour, which suits drawn pictures.
// Large pictures are packed in bands of rows side by side, each band as deflate blocks of its own, which are joined
// into one stream; row by row, so that no second copy of the whole picture is held.
constexpr int64_t kPixelsABand = 128 << 10;
constexpr int64_t kMostBands = 8;

struct PackedRows {
  std::string deflated;  ///< Ending the stream if the rows are the last.
  uLong checksum;        ///< Adler-32 of the filtered rows.
  size_t length;         ///< Of the filtered rows.
};

PackedRows PackRows(const Bitmap& bitmap, int top, int bottom, bool last) {
  z_stream stream{};
  constexpr int kRawWindowBits = -15;
  constexpr int kMemoryLevel = 8;
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw PictureError("the picture could not be packed");
  }
  constexpr size_t kChunk = 64 << 10;
  PackedRows packed{.deflated = {}, .checksum = adler32_z(0, nullptr, 0), .length = 0};
  std::string row(1 + size_t{4} * bitmap.width, '\0');
  int status = Z_OK;
  const auto pack = [&](int flush) {
    do {
      const size_t had = packed.deflated.size();
      packed.deflated.resize(had + kChunk);
      stream.next_out = reinterpret_cast<Bytef*>(packed.deflated.data() + had);
      stream.avail_out = kChunk;
      status = deflate(&stream, flush);
      packed.deflated.resize(had + kChunk - stream.avail_out);
    } while (stream.avail_out == 0);
  };
  row[0] = 1;  // Filtered by "sub".
  for (int y = top; y < bottom; ++y) {
    auto* out = reinterpret_cast<unsigned char*>(row.data() + 1);
    unsigned char left[4] = {0, 0, 0, 0};
    for (const uint32_t pixel : std::span(bitmap.Row(y), bitmap.width)) {
      const unsigned alpha = pixel >> 24;
      const auto straight = [&](int shift) -> unsigned char {
        const unsigned channel = pixel >> shift & 0xff;
        if (alpha == 0xff || alpha == 0) return static_cast<unsigned char>(alpha == 0 ? 0 : channel);
        return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
      };
      const unsigned char rgba[4] = {straight(16), straight(8), straight(0), static_cast<unsigned char>(alpha)};
      for (int i = 0; i < 4; ++i) *out++ = static_cast<unsigned char>(rgba[i] - left[i]);
      std::copy(std::begin(rgba), std::end(rgba), left);
    }
    packed.checksum = adler32_z(packed.checksum, reinterpret_cast<const Bytef*>(row.data()), row.size());
    packed.length += row.size();
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(row.size());
    pack(Z_NO_FLUSH);
  }
  // A band before the last ends on a byte, so that the next band's blocks can follow it.
  pack(last ? Z_FINISH : Z_SYNC_FLUSH);
  deflateEnd(&stream);
  // Asked to flush again when all was out, deflate can only say that it had nothing to do.
  const bool ended = last ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
  if (!ended) throw PictureError("the picture could not be packed");
  return packed;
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
  const int bands = static_cast<int>(std::clamp<int64_t>(int64_t{width} * height / kPixelsABand, 1, kMostBands));
  const auto topOf = [&](int band) { return static_cast<int>(int64_t{height} * band / bands); };
  std::vector<std::future<PackedRows>> later;
  for (int band = 1; band < bands; ++band) {
    later.push_back(std::async(std::launch::async,
                               [&, band] { return PackRows(*this, topOf(band), topOf(band + 1), band + 1 == bands); }));
  }
  const PackedRows first = PackRows(*this, 0, topOf(1), bands == 1);
  std::string packed("\x78\x01", 2);  // Deflate, with a window of 32 KiB, at its quickest.
  packed += first.deflated;
  uLong checksum = first.checksum;
  for (std::future<PackedRows>& coming : later) {
    const PackedRows band = coming.get();
    packed += band.deflated;
    checksum = adler32_combine(checksum, band.checksum, static_cast<z_off_t>(band.length));
  }
  for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<char>(checksum >> shift & 0xff));

  std::string png(kPngSignature);
  const auto bigEndian = [&](uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(number >> shift & 0xff));
  };
  const auto chunk = [&](std::string_view type, std::string_view data) {
    bigEndian(static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type).append(data);
    bigEndian(static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), static_cast<uInt>(png.size() - start))));
  };
  std::string header;
  for (const uint32_t side : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>(side >> shift & 0xff));
  }
  header += std::string_view("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, deflate, no interlace.
  chunk("IHDR", header);
  chunk("IDAT", packed);
  chunk("IEND", "");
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
