#include "platform/network/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace PictureFile {
namespace {

using namespace std::string_view_literals;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr unsigned kJpegMarker = 0xff;
constexpr unsigned kJpegFirstFrame = 0xc0;
constexpr unsigned kJpegLastFrame = 0xc2;
constexpr std::size_t kPngOverhead = 64 << 10;

[[noreturn]] void Refuse() { throw std::runtime_error("not a PNG or JPEG picture"); }

unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) Refuse();
  unsigned number = 0;
  for (const unsigned char byte : bytes.substr(at, count)) number = number << 8 | byte;
  return number;
}

/// Read from the header, because the decoder sets aside memory for whatever size that claims.
unsigned LongerSide(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) {
    return std::max(BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4));
  }
  if (!bytes.starts_with(kJpegStart)) Refuse();
  // A segment is a two-byte marker and a length; a frame goes on with its precision, height and width.
  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == kJpegMarker;
       at += 2 + BigEndian(bytes, at + 2, 2)) {
    const unsigned kind = BigEndian(bytes, at + 1, 1);
    if (kind >= kJpegFirstFrame && kind <= kJpegLastFrame) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    if ("\xc4\xdb\xdd\xfe"sv.find(static_cast<char>(kind)) == std::string_view::npos && kind >> 4 != 0xe) break;
  }
  Refuse();
}

}  // namespace

std::string ToPng(std::string_view bytes) {
  if (LongerSide(bytes) > kLongestSide) throw std::runtime_error("the picture is too large");
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface);
  if (!surface) Refuse();

  // Five bytes a pixel hold even a picture that does not compress at all.
  std::string png(std::size_t{5} * surface->w * surface->h + kPngOverhead, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())),
                                                               SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) throw std::runtime_error(IMG_GetError());
  return png.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace PictureFile
