/*
 * Builds the pixels and the coverage map that the graphics card is given. Both constructors put
 * the picture inside a clear rim, top row first, and then call Finish. Finish measures the picture
 * while it is still in cairo's order, and only then flips the rows and reorders the bytes. The map
 * comes from square tiles sorted by how they must be drawn, joined into runs along each row and
 * then into taller blocks down the picture.
 */
#include "engine/render/pictures/raster.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/render/pictures/bitmap.h"
#include "engine/render/pictures/picture_source.h"

namespace {

constexpr int kTileSide = 32;
// Below this many pixels, more patches cost more than they save.
constexpr int kMinTiledArea = 160 * 160;

// Empty means that every pixel looked at is zero, Opaque that the tile can be drawn without
// blending, and Blended is everything else.
enum class Fill { Empty, Blended, Opaque };

// Pixels from `left` and `top` up to, not including, `right` and `bottom`.
struct Block {
  int left, top, right, bottom;
  Fill fill;
};

// The picture inside the rim, top row first, as the drawing library paints it.
struct Painted {
  const uint32_t* topLeft;
  int width, height;
  size_t stride;  ///< In pixels.

  const uint32_t* Row(int y) const { return topLeft + static_cast<size_t>(y) * stride; }
};

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// One edge is enough, if more than half of its pixels have some alpha: of 100 pixels, 51 will do
// and 50 will not.
bool Bleeds(const Painted& bitmap) {
  const auto mostlyPainted = [&](int x, int y, int stepX, int stepY, int length) {
    int painted = 0;
    for (int i = 0; i < length; ++i) painted += Alpha(bitmap.Row(y + i * stepY)[x + i * stepX]) > 0;
    return painted * 2 > length;
  };
  return mostlyPainted(0, 0, 1, 0, bitmap.width) || mostlyPainted(0, bitmap.height - 1, 1, 0, bitmap.width) ||
         mostlyPainted(0, 0, 0, 1, bitmap.height) || mostlyPainted(bitmap.width - 1, 0, 0, 1, bitmap.height);
}

// Looks one pixel beyond the tile, as filtering does.
Fill FillOf(const Painted& bitmap, const Block& tile, bool bleeds) {
  // `any` stays zero only if every pixel is zero, and the top byte of `all` stays 0xff only if
  // every alpha is 0xff, so one pass answers both questions.
  uint32_t any = 0;
  uint32_t all = ~0u;
  for (int y = std::max(tile.top - 1, 0); y < std::min(tile.bottom + 1, bitmap.height); ++y) {
    for (int x = std::max(tile.left - 1, 0); x < std::min(tile.right + 1, bitmap.width); ++x) {
      any |= bitmap.Row(y)[x];
      all &= bitmap.Row(y)[x];
    }
  }
  if (any == 0) return Fill::Empty;
  // Filtering at the picture's edge mixes in the transparent rim, so a tile there counts as opaque
  // only if the picture bleeds.
  const bool atEdge = tile.left == 0 || tile.top == 0 || tile.right == bitmap.width || tile.bottom == bitmap.height;
  return Alpha(all) == 0xff && (bleeds || !atEdge) ? Fill::Opaque : Fill::Blended;
}

// Joins neighbouring tiles of the same fill. The last tile is cut short: a width of 100 gives
// tiles ending at 32, 64, 96 and 100. Empty runs are kept here and dropped by CoverageOf.
std::vector<Block> RunsOfRow(const Painted& bitmap, int top, bool bleeds) {
  std::vector<Block> runs;
  for (int left = 0; left < bitmap.width; left += kTileSide) {
    Block tile{left, top, std::min(left + kTileSide, bitmap.width), std::min(top + kTileSide, bitmap.height), {}};
    tile.fill = FillOf(bitmap, tile, bleeds);
    if (!runs.empty() && runs.back().fill == tile.fill) {
      runs.back().right = tile.right;
    } else {
      runs.push_back(tile);
    }
  }
  return runs;
}

Coverage CoverageOf(const Painted& bitmap, bool bleeds) {
  // The default Patch spans the whole picture. A picture of 159 by 160 has 25440 pixels, below the
  // limit of 25600, and takes this way.
  if (bitmap.width * bitmap.height < kMinTiledArea) return {.opaque = {}, .blended = {Patch{}}};
  std::vector<Block> blocks;
  for (int top = 0; top < bitmap.height; top += kTileSide) {
    for (const Block& run : RunsOfRow(bitmap, top, bleeds)) {
      // A run lengthens a block only if the block ends exactly where this row of tiles begins and
      // has the same sides and fill. Anything else starts a new block, so blocks never overlap.
      const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.bottom == top && block.left == run.left && block.right == run.right && block.fill == run.fill;
      });
      if (above != blocks.end()) {
        above->bottom = run.bottom;
      } else if (run.fill != Fill::Empty) {
        blocks.push_back(run);
      }
    }
  }
  // Patches are fractions of the picture without its rim, with y turned upwards: in a height of
  // 320, the rows 0 to 32 become 0.9 to 1.
  const Vec2 size(bitmap.width, bitmap.height);
  Coverage coverage;
  for (const Block& block : blocks) {
    (block.fill == Fill::Opaque ? coverage.opaque : coverage.blended)
        .push_back({Vec2(block.left, bitmap.height - block.bottom) / size,
                    Vec2(block.right, bitmap.height - block.top) / size});
  }
  return coverage;
}

size_t StrideOf(int width) { return static_cast<size_t>(width) + 2 * Raster::kRim; }

ClearPixels Cleared(int width, int height) {
  return ClearPixels(StrideOf(width) * (static_cast<size_t>(height) + 2 * Raster::kRim));
}

// 0xAARRGGBB to the bytes red, green, blue and alpha, whatever the machine's byte order.
uint32_t InCardOrder(uint32_t pixel) {
  // Half-transparent 0x80402010 becomes the bytes 40 20 10 80. Zero stays zero, which lets Finish
  // skip clear pixels.
  const uint8_t bytes[] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                           static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 24)};
  uint32_t ordered = 0;
  std::memcpy(&ordered, bytes, sizeof ordered);
  return ordered;
}

}  // namespace

// At least one element is asked for, as calloc may answer a request for none with null, which
// would look like a failure here.
ClearPixels::ClearPixels(size_t count)
    : memory(static_cast<uint32_t*>(std::calloc(std::max(count, size_t{1}), sizeof(uint32_t)))), count(count) {
  if (!memory) throw std::bad_alloc();
}

void ClearPixels::GiveBackBefore(size_t end) {
#ifdef __linux__
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(memory.get());
  // The start is rounded up and the end down to whole pages. With pages of 0x1000, a block at
  // 0x1010 and an end 0x4000 bytes in, the range is 0x2000 to 0x5000; `givenBack` becomes 0x3000,
  // and the next call goes on from there.
  const uintptr_t firstPage = (start + kPage - 1) / kPage * kPage;
  const uintptr_t stop = (start + std::min(end, count) * sizeof(uint32_t)) / kPage * kPage;
  const uintptr_t from = firstPage + givenBack;
  if (stop <= from) return;
  // Whole pages inside the block hold nothing of the allocator's, and these pixels are never read again.
  if (madvise(reinterpret_cast<void*>(from), stop - from, MADV_DONTNEED) == 0) givenBack = stop - firstPage;
#else
  (void)end;
#endif
}

Raster::Raster(const PictureSource& source, int width, int height) : width(width), height(height) {
  // Comes before the allocation, so a size out of range asks for no memory.
  CheckPictureSize(width, height);
  pixels = Cleared(width, height);
  const size_t stride = StrideOf(width);
  // The offset skips the rim's row and its left column. Rasterise wants the stride in bytes, while
  // `stride` counts pixels.
  source.Rasterise(pixels.data() + stride * kRim + kRim, width, height, static_cast<int>(stride * sizeof(uint32_t)));
  Finish();
}

Raster::Raster(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height), pixels(Cleared(width, height)) {
  const size_t stride = StrideOf(width);
  for (int y = 0; y < height; ++y) {
    std::copy_n(bitmap.Row(y), width, pixels.data() + stride * (y + kRim) + kRim);
  }
  Finish();
}

// Must run exactly once, after the painting: a second run would turn the rows back.
void Raster::Finish() {
  const size_t stride = StrideOf(width);
  const Painted painted{pixels.data() + stride * kRim + kRim, width, height, stride};
  bleeds = Bleeds(painted);
  coverage = CoverageOf(painted, bleeds);
  // Turned upside down in place, as the card counts rows from the bottom.
  const size_t rows = pixels.size() / stride;
  for (size_t top = 0, bottom = rows - 1; top <= bottom && bottom < rows; ++top, --bottom) {
    uint32_t* upper = pixels.data() + top * stride;
    uint32_t* lower = pixels.data() + bottom * stride;
    for (size_t x = 0; x < stride; ++x) {
      // Both pixels are read before either is written. With an odd number of rows the middle one
      // is its own partner, and this way is still converted only once.
      const uint32_t above = upper[x];
      const uint32_t below = lower[x];
      if ((above | below) == 0) continue;  // Left untouched, as it may never have been.
      upper[x] = InCardOrder(below);
      lower[x] = InCardOrder(above);
    }
  }
}
