// Keeps each picture on the graphics card at the sizes it is being drawn at.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/gpu/texture.h"
#include "engine/render/pictures/picture_source.h"
#include "engine/render/pictures/raster_workers.h"

/// Vector pictures are rasterised on worker threads; until a size is ready the nearest other one stands in. A picture
/// leaves the card soon after the last Picture of it is gone, and a size the frames no longer draw with once such sizes
/// hold more than they are allowed.
class TextureCache {
 public:
  /// How long a frame holds out for the sizes it wants.
  enum class Patience {
    Brief,     ///< A moment, and only for pictures that have no size at all yet.
    Complete,  ///< For everything.
  };

  /// While one lives, what is being collected is collected again if any raster comes in, so a frame that waits for
  /// everything is handed no blurred stand-in for a sharper size that it waits for.
  class Provisional {
   public:
    Provisional(TextureCache& cache, bool provisional)
        : cache(cache), outer(std::exchange(cache.provisional, provisional)) {}
    Provisional(const Provisional&) = delete;
    Provisional& operator=(const Provisional&) = delete;
    ~Provisional() { cache.provisional = outer; }

   private:
    TextureCache& cache;
    bool outer;
  };

  TextureCache();
  /// `idleBytesAllowed` is what the textures that the last frame did not draw with may take together.
  explicit TextureCache(int64_t idleBytesAllowed);

  /// `usualScale` is the pixels on screen that a pixel of art gets when nothing is scaled.
  void BeginFrame(Patience framePatience, float usualScale);
  /// The best there is for drawing at `scale` screen pixels to a picture pixel; null if there is nothing yet.
  const Texture* Find(const SharedSource& source, float scale);
  /// How much Find has lacked in this frame so far, to be handed to AwaitMissing.
  size_t MissingSoFar() const { return missing.size(); }
  /// Waits for what Find has lacked since `since`. A film painted while the camera that shows it collects waits only
  /// for its own pictures, and those of the outer camera go on being rasterised meanwhile.
  void AwaitMissing(size_t since = 0);
  /// Grows whenever a raster comes in: what was collected before may now look better.
  int64_t Arrivals() const { return arrivals; }

  const Texture& White() const { return white; }
  /// What all textures held take on the card.
  int64_t BytesHeld() const;

 private:
  /// One size of one picture.
  struct Version {
    std::unique_ptr<Texture> texture;
    std::future<Raster> coming;
    int64_t wantedSince = 0;
    int64_t lastWanted = -1;
  };
  struct Entry {
    SharedSource source;
    std::map<int, Version> versions;  ///< By level: see LevelFor.
    int topLevel = 0;
    int64_t lastUsed = 0;
    bool broken = false;
  };

  Entry& EntryOf(const SharedSource& source);
  void Want(Entry& entry, int level, bool hasStandIn);
  void Start(Entry& entry, int level);
  void Receive(Entry& entry, int level, Version& version);
  /// A size goes once a size up to two levels above it is held, which serves as well, unless this frame draws with it
  /// already.
  void DropCoveredBy(Entry& entry, int level);
  void DropUnused();
  /// Holds a texture that this frame has not drawn with yet.
  bool IsReplaceable(const Version& version) const;
  /// Holds a texture that the last frame did not draw with.
  bool IsIdle(const Version& version) const;
  void DropIdleOverAllowance();

  Texture white;
  int maxSide;
  int64_t idleBytesAllowed;
  Patience patience = Patience::Brief;
  bool provisional = false;
  int usualLevel = 0;
  int64_t frame = 0;
  int64_t arrivals = 0;
  std::chrono::steady_clock::time_point deadline;
  std::unordered_map<const PictureSource*, Entry> entries;
  std::vector<Entry*> missing;
  RasterWorkers workers;
};
