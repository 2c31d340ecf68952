#include "engine/render/pictures/raster.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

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

int CountPainted(const uint32_t* row, int width) {
  return static_cast<int>(std::count_if(row, row + width, [](uint32_t pixel) { return Alpha(pixel) > 0; }));
}

/// Where a picture is empty, blended and opaque, gathered a row at a time as its bands are painted: for each row and
/// column of tiles, what filtering reaches of that row, which is one pixel beyond the tile on either side.
class FootprintFinder {
 public:
  FootprintFinder(int width, int height)
      : width(width),
        height(height),
        columns((width + kTileSide - 1) / kTileSide),
        tiled(width * height >= kMinTiledArea) {
    if (tiled) {
      anyPainted.resize(static_cast<size_t>(height) * columns);
      allOpaque.resize(anyPainted.size());
    }
  }

  /// Rows from `top` down, as painted.
  void Add(const Painted& rows, int top) {
    for (int y = 0; y < rows.height; ++y) {
      const uint32_t* row = rows.Row(y);
      const int at = top + y;
      if (at == 0) paintedTop = CountPainted(row, width);
      if (at == height - 1) paintedBottom = CountPainted(row, width);
      paintedLeft += Alpha(row[0]) > 0;
      paintedRight += Alpha(row[width - 1]) > 0;
      if (!tiled) continue;
      for (int column = 0; column < columns; ++column) {
        uint32_t any = 0;
        uint32_t all = ~0u;
        const int end = std::min((column + 1) * kTileSide + 1, width);
        for (int x = std::max(column * kTileSide - 1, 0); x < end; ++x) {
          any |= row[x];
          all &= row[x];
        }
        const size_t cell = static_cast<size_t>(at) * columns + column;
        anyPainted[cell] = any != 0;
        allOpaque[cell] = Alpha(all) == 0xff;
      }
    }
  }

  Footprint Finish() const {
    Footprint found;
    found.bleeds =
        paintedTop * 2 > width || paintedBottom * 2 > width || paintedLeft * 2 > height || paintedRight * 2 > height;
    if (!tiled) {
      found.coverage = {.opaque = {}, .blended = {Patch{}}};
      return found;
    }
    std::vector<Block> blocks;
    for (int top = 0; top < height; top += kTileSide) {
      for (const Block& run : RunsOfRow(top, found.bleeds)) {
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
    const Vec2 size(width, height);
    for (const Block& block : blocks) {
      (block.fill == Fill::Opaque ? found.coverage.opaque : found.coverage.blended)
          .push_back({Vec2(block.left, height - block.bottom) / size, Vec2(block.right, height - block.top) / size});
    }
    return found;
  }

 private:
  // Looks one pixel beyond the tile, as filtering does.
  Fill FillOf(const Block& tile, int column, bool bleeds) const {
    bool any = false;
    bool opaque = true;
    for (int y = std::max(tile.top - 1, 0); y < std::min(tile.bottom + 1, height); ++y) {
      const size_t cell = static_cast<size_t>(y) * columns + column;
      any |= anyPainted[cell] != 0;
      opaque &= allOpaque[cell] != 0;
    }
    if (!any) return Fill::Empty;
    const bool atEdge = tile.left == 0 || tile.top == 0 || tile.right == width || tile.bottom == height;
    return opaque && (bleeds || !atEdge) ? Fill::Opaque : Fill::Blended;
  }

  std::vector<Block> RunsOfRow(int top, bool bleeds) const {
    std::vector<Block> runs;
    for (int column = 0; column < columns; ++column) {
      const int left = column * kTileSide;
      Block tile{left, top, std::min(left + kTileSide, width), std::min(top + kTileSide, height), {}};
      tile.fill = FillOf(tile, column, bleeds);
      if (!runs.empty() && runs.back().fill == tile.fill) {
        runs.back().right = tile.right;
      } else {
        runs.push_back(tile);
      }
    }
    return runs;
  }

  int width, height, columns;
  bool tiled;
  std::vector<uint8_t> anyPainted, allOpaque;  ///< By row, then column of tiles.
  int paintedTop = 0, paintedBottom = 0, paintedLeft = 0, paintedRight = 0;
};

size_t StrideOf(int width) { return static_cast<size_t>(width) + 2 * Raster::kRim; }

ClearPixels Cleared(int width, int height) {
  return ClearPixels(StrideOf(width) * (static_cast<size_t>(height) + 2 * Raster::kRim));
}

// 0xAARRGGBB to the bytes red, green, blue and alpha, whatever the machine's byte order.
uint32_t InCardOrder(uint32_t pixel) {
  const uint8_t bytes[] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                           static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 24)};
  uint32_t ordered = 0;
  std::memcpy(&ordered, bytes, sizeof ordered);
  return ordered;
}

// Turned upside down in place, as the card counts rows from the bottom.
void ToCardOrder(uint32_t* pixels, size_t rows, size_t stride) {
  for (size_t top = 0, bottom = rows - 1; top <= bottom && bottom < rows; ++top, --bottom) {
    uint32_t* upper = pixels + top * stride;
    uint32_t* lower = pixels + bottom * stride;
    for (size_t x = 0; x < stride; ++x) {
      const uint32_t above = upper[x];
      const uint32_t below = lower[x];
      if ((above | below) == 0) continue;  // Left untouched, as it may never have been.
      upper[x] = InCardOrder(below);
      lower[x] = InCardOrder(above);
    }
  }
}

}  // namespace

ClearPixels::ClearPixels(size_t count)
    : memory(static_cast<uint32_t*>(std::calloc(std::max(count, size_t{1}), sizeof(uint32_t)))), count(count) {
  if (!memory) throw std::bad_alloc();
}

void ClearPixels::GiveBackBefore(size_t end) {
#ifdef __linux__
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(memory.get());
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
  CheckPictureSize(width, height);
  pixels = Cleared(width, height);
  const size_t stride = StrideOf(width);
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

void Raster::Finish() {
  const size_t stride = StrideOf(width);
  FootprintFinder finder(width, height);
  finder.Add({pixels.data() + stride * kRim + kRim, width, height, stride}, 0);
  footprint = finder.Finish();
  ToCardOrder(pixels.data(), pixels.size() / stride, stride);
}

void RasterStream::Paint(const std::weak_ptr<RasterStream>& weak, const PictureSource& source) {
  std::shared_ptr<RasterStream> stream = weak.lock();
  if (!stream) return;
  const int width = stream->width;
  const int height = stream->height;
  try {
    CheckPictureSize(width, height);
    FootprintFinder finder(width, height);
    const size_t stride = StrideOf(width);
    const int bandRows = source.BandRows(width, height);
    for (int top = 0; top < height; top += bandRows) {
      const int rows = std::min(bandRows, height - top);
      const int rimAbove = top == 0 ? Raster::kRim : 0;
      const int rimBelow = top + rows == height ? Raster::kRim : 0;
      Band band{
          .firstRow = height - top - rows + Raster::kRim - rimBelow, .rows = rows + rimAbove + rimBelow, .pixels = {}};
      band.pixels = ClearPixels(stride * static_cast<size_t>(band.rows));
      uint32_t* const topLeft = band.pixels.data() + stride * rimAbove + Raster::kRim;
      source.RasteriseBand(topLeft, width, height, top, rows, static_cast<int>(stride * sizeof(uint32_t)));
      finder.Add({topLeft, width, rows, stride}, top);
      ToCardOrder(band.pixels.data(), static_cast<size_t>(band.rows), stride);
      stream->Deliver(std::move(band), std::nullopt, nullptr);
      // Let go between bands, so that a picture no longer wanted is given up on.
      stream.reset();
      if (!(stream = weak.lock())) return;
    }
    stream->Deliver(std::nullopt, finder.Finish(), nullptr);
  } catch (...) {
    stream->Deliver(std::nullopt, std::nullopt, std::current_exception());
  }
}

void RasterStream::Abandon() {
  Deliver(std::nullopt, std::nullopt, std::make_exception_ptr(PictureError("it was never painted")));
}

std::vector<RasterStream::Band> RasterStream::Take() {
  const std::lock_guard lock(mutex);
  return std::exchange(bands, {});
}

std::optional<Footprint> RasterStream::Finished() {
  const std::lock_guard lock(mutex);
  if (!bands.empty()) return std::nullopt;
  if (error) std::rethrow_exception(error);
  return footprint;
}

bool RasterStream::HasNews() {
  const std::lock_guard lock(mutex);
  return !bands.empty() || footprint || error;
}

void RasterStream::WaitUntil(std::chrono::steady_clock::time_point until) {
  std::unique_lock lock(mutex);
  news.wait_until(lock, until, [this] { return !bands.empty() || footprint || error; });
}

void RasterStream::Deliver(std::optional<Band> band, std::optional<Footprint> found, std::exception_ptr failure) {
  {
    const std::lock_guard lock(mutex);
    if (band) bands.push_back(std::move(*band));
    if (found) footprint = std::move(found);
    if (failure && !error) error = std::move(failure);
  }
  news.notify_all();
}
