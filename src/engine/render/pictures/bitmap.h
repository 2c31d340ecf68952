// Pixels in main memory, and their PNG and JPEG forms.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

/// A picture that is missing, damaged or too large. The message says which and why.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// No picture may be wider or higher than this many pixels.
inline constexpr int kMaxPictureSide = 8192;

/// Throws PictureError for a side below 1 or above kMaxPictureSide.
void CheckPictureSize(double width, double height);

/// Rows from the top down, without padding. A pixel is 0xAARRGGBB with its colour multiplied by its alpha, which is
/// cairo's ARGB32: cairo can paint straight into `pixels`.
struct Bitmap {
  Bitmap() = default;
  /// All transparent. Throws as CheckPictureSize does.
  Bitmap(int width, int height);

  /// Reads the bytes of a PNG or JPEG file. Throws PictureError.
  static Bitmap Decode(std::string_view bytes);
  /// The bytes of a PNG file.
  std::string EncodePng() const;

  /// Bytes from one row to the next.
  int Stride() const { return width * static_cast<int>(sizeof(uint32_t)); }
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  /// The colour of one pixel, counted from the top left.
  Color At(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};
