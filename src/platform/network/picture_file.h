// Checks on pictures that come from outside, made before anything decodes or stores them.
#pragma once

#include <string>
#include <string_view>

namespace PictureFile {

inline constexpr unsigned kLongestSide = 2048;

/// A PNG or JPEG picture, decoded and encoded again as PNG. Throws for anything else, and for one that is too large.
std::string ToPng(std::string_view bytes);

}  // namespace PictureFile
