#include "engine/render/gpu/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace {

using namespace std::chrono_literals;

// Sizes come in levels, four to a doubling, so that a picture is held at little more than the size it is drawn at: a
// world's layers, drawn 1,746 pixels wide at rest, are painted 1,784 wide. Level 0 is the picture's own size.
constexpr float kLevelsPerDoubling = 4;
constexpr int kLowestLevel = -20;
// A raster may be stretched a little, and shrunk to half before filtering begins to skip pixels: a size up to two
// levels larger than the one wanted serves.
constexpr float kStretchAllowed = 1.1f;
constexpr int kSpareLevelsAllowed = 2;
constexpr float kMaxRasterArea = 16e6;
// Pictures up to this area start at full sharpness even if first seen tiny, as they are when a close-up grows open.
constexpr float kSmallPictureArea = 2e6;

// A size that is only passed through in an animation is not worth rasterising: the book's zoom into a level passes
// through each size of the level's layers in ten frames. A large size above the usual one waits until the view has
// stayed at it for 90 frames, a second and a half at full speed: a camera's look at something, in and back out, would
// otherwise paint a world's layers at up to twice their area, and hold both sizes for a moment.
constexpr int kSettleFrames = 12;
constexpr int kLargeSettleFrames = 90;
constexpr float kLargeRasterArea = 1.5e6;
constexpr int kOrphanFrames = 30;
constexpr int kStaleVersionFrames = 600;
// Textures that the last frame did not draw with, of pictures out of sight or at other sizes, may take this much, about
// two screens at 1280 x 720, so that the close-up or dialog just closed, or a zoom back, is sharp at once; beyond it
// the longest unused go first. More would lift the peak of memory on every level more than it spares a moment's wait.
constexpr int64_t kIdleBytesAllowed = int64_t{8} << 20;
// A short hitch is less ugly than pictures popping in one by one.
constexpr auto kBriefWait = 120ms;

float ScaleOf(int level) { return std::exp2(static_cast<float>(level) / kLevelsPerDoubling); }

float ExactLevel(float scale) { return kLevelsPerDoubling * std::log2(scale); }

int LevelFor(float scale) {
  constexpr float kFarAboveAnyLimit = 1000;
  if (!(scale > ScaleOf(kLowestLevel))) return kLowestLevel;
  return static_cast<int>(std::ceil(ExactLevel(std::min(scale, kFarAboveAnyLimit) / kStretchAllowed)));
}

Raster WhiteRaster() {
  Bitmap bitmap(1, 1);
  bitmap.pixels.front() = ~0u;
  return Raster(bitmap);
}

int64_t BytesOf(const Texture& texture) {
  return static_cast<int64_t>(texture.size.x + 2 * texture.rim) *
         static_cast<int64_t>(texture.size.y + 2 * texture.rim) * 4;
}

bool IsReady(const std::future<Raster>& raster) {
  return raster.valid() && raster.wait_for(0s) != std::future_status::timeout;
}

}  // namespace

TextureCache::TextureCache(int64_t idleBytesAllowed)
    : white(WhiteRaster()), maxSide(Texture::MaxSide()), idleBytesAllowed(idleBytesAllowed) {}

TextureCache::TextureCache() : TextureCache(kIdleBytesAllowed) {}

int64_t TextureCache::BytesHeld() const {
  int64_t bytes = 0;
  for (const auto& [source, entry] : entries) {
    for (const auto& [level, version] : entry.versions) bytes += version.texture ? BytesOf(*version.texture) : 0;
  }
  return bytes;
}

void TextureCache::BeginFrame(Patience framePatience, float usualScale) {
  patience = framePatience;
  usualLevel = LevelFor(usualScale);
  deadline = std::chrono::steady_clock::now() + kBriefWait;
  ++frame;
  missing.clear();
  DropUnused();
  for (auto& [source, entry] : entries) {
    for (auto& [level, version] : entry.versions) {
      if (IsReady(version.coming)) Receive(entry, level, version);
    }
  }
}

const Texture* TextureCache::Find(const SharedSource& source, float scale) {
  Entry& entry = EntryOf(source);
  entry.lastUsed = frame;
  if (entry.broken) return nullptr;
  const int wanted = std::min(LevelFor(scale), entry.topLevel);

  // The smallest that is sharp enough, or else the largest.
  auto best = entry.versions.end();
  for (auto version = entry.versions.begin(); version != entry.versions.end(); ++version) {
    if (!version->second.texture) continue;
    best = version;
    if (version->first >= wanted) break;
  }
  const bool found = best != entry.versions.end();
  if (!found || best->first < wanted || best->first > wanted + kSpareLevelsAllowed) {
    Want(entry, wanted, found);
    if (const Texture* madeAtOnce = entry.versions[wanted].texture.get()) return madeAtOnce;
    // Awaited, and then collected again: the smaller one can go as soon as the sharper one comes.
    if (found && best->first < wanted && patience == Patience::Complete && provisional) return nullptr;
  }
  if (!found) return nullptr;
  best->second.lastWanted = frame;
  return best->second.texture.get();
}

void TextureCache::AwaitMissing(size_t since) {
  since = std::min(since, missing.size());
  std::vector<std::pair<Entry*, int>> awaited;
  for (auto entry = missing.begin() + static_cast<ptrdiff_t>(since); entry != missing.end(); ++entry) {
    for (auto& [level, version] : (*entry)->versions) {
      if (version.coming.valid()) awaited.emplace_back(*entry, level);
    }
  }
  missing.resize(since);
  // Each raster is taken onto the card as soon as it is done, in whatever order they come, so that finished ones are
  // not held while the first is awaited.
  constexpr auto kLookAgain = 1ms;
  // A picture awaited twice over may have been received already, and then even replaced by a sharper size.
  const auto stillComing = [](const std::pair<Entry*, int>& item) -> Version* {
    const auto version = item.first->versions.find(item.second);
    return version != item.first->versions.end() && version->second.coming.valid() ? &version->second : nullptr;
  };
  while (!awaited.empty()) {
    const auto received = std::erase_if(awaited, [&](const auto& item) {
      Version* version = stillComing(item);
      if (!version) return true;
      if (!IsReady(version->coming)) return false;
      Receive(*item.first, item.second, *version);
      return true;
    });
    if (received > 0 || awaited.empty()) continue;
    const auto now = std::chrono::steady_clock::now();
    if (patience == Patience::Brief && now >= deadline) return;
    const auto until = patience == Patience::Brief ? std::min(deadline, now + kLookAgain) : now + kLookAgain;
    if (Version* first = stillComing(awaited.front())) first->coming.wait_until(until);
  }
}

TextureCache::Entry& TextureCache::EntryOf(const SharedSource& source) {
  const auto [place, isNew] = entries.try_emplace(source.get());
  Entry& entry = place->second;
  if (!isNew) return entry;
  const Vec2 size = source->size;
  float topScale =
      std::min(static_cast<float>(maxSide) / std::max(size.x, size.y), std::sqrt(kMaxRasterArea / (size.x * size.y)));
  if (source->kind == PictureSource::Kind::Pixels) topScale = std::min(topScale, 1.0f);
  entry.source = source;
  entry.topLevel = static_cast<int>(std::floor(ExactLevel(topScale)));
  return entry;
}

void TextureCache::Want(Entry& entry, int level, bool hasStandIn) {
  Version& version = entry.versions[level];
  if (version.lastWanted < frame - 1) version.wantedSince = frame;
  version.lastWanted = frame;

  const PictureSource& source = *entry.source;
  if (source.kind == PictureSource::Kind::Pixels) return Start(entry, level);
  const bool complete = patience == Patience::Complete;
  if (complete || !hasStandIn) missing.push_back(&entry);
  const Vec2 size = source.size * ScaleOf(level);
  const bool large = level > usualLevel && size.x * size.y > kLargeRasterArea;
  const int settleFrames = large ? kLargeSettleFrames : kSettleFrames;
  if (complete || (hasStandIn && frame - version.wantedSince >= settleFrames)) return Start(entry, level);

  const bool anyComing = std::ranges::any_of(entry.versions, [](const auto& v) { return v.second.coming.valid(); });
  if (hasStandIn || anyComing) return;
  const bool isSmall = source.size.x * source.size.y <= kSmallPictureArea;
  Start(entry, isSmall ? std::clamp(usualLevel, level, entry.topLevel) : level);
}

void TextureCache::Start(Entry& entry, int level) {
  Version& version = entry.versions[level];
  if (version.coming.valid()) return;
  version.lastWanted = frame;
  const Vec2 size = entry.source->size * ScaleOf(level);
  const int width = std::clamp(static_cast<int>(std::lround(size.x)), 1, maxSide);
  const int height = std::clamp(static_cast<int>(std::lround(size.y)), 1, maxSide);
  if (entry.source->kind == PictureSource::Kind::Pixels) {
    version.texture = std::make_unique<Texture>(Raster(*entry.source, width, height));
    DropCoveredBy(entry, level);
  } else {
    version.coming = workers.Start(entry.source, width, height);
  }
}

void TextureCache::Receive(Entry& entry, int level, Version& version) {
  try {
    version.texture = std::make_unique<Texture>(version.coming.get());
    ++arrivals;
    DropCoveredBy(entry, level);
  } catch (const PictureError& error) {
    if (!std::exchange(entry.broken, true)) Faults::Report(nullptr, entry.source->path + ": " + error.what());
  }
}

void TextureCache::DropCoveredBy(Entry& entry, int level) {
  std::erase_if(entry.versions, [&](const auto& item) {
    const auto& [smaller, version] = item;
    return smaller < level && smaller + kSpareLevelsAllowed >= level && IsReplaceable(version);
  });
}

void TextureCache::DropUnused() {
  std::erase_if(entries, [this](const auto& item) {
    return item.second.source.use_count() == 1 && frame - item.second.lastUsed > kOrphanFrames;
  });
  // Measured from the picture's last use, so that a hidden picture keeps the size it was last seen at.
  for (auto& [source, entry] : entries) {
    std::erase_if(entry.versions, [lastUsed = entry.lastUsed](const auto& item) {
      return lastUsed - item.second.lastWanted > kStaleVersionFrames;
    });
  }
  DropIdleOverAllowance();
}

bool TextureCache::IsReplaceable(const Version& version) const {
  return version.texture && !version.coming.valid() && version.lastWanted < frame;
}

bool TextureCache::IsIdle(const Version& version) const {
  // What the last frame drew with stays, however much it is.
  return version.texture && !version.coming.valid() && version.lastWanted < frame - 1;
}

void TextureCache::DropIdleOverAllowance() {
  struct Idle {
    int64_t lastWanted;
    Entry* entry;
    int level;
  };
  std::vector<Idle> idle;
  int64_t idleBytes = 0;
  for (auto& [source, entry] : entries) {
    // A size up to two levels larger serves as well, at once, so holding this one too would only take memory.
    std::optional<int> largerKept;
    for (auto version = entry.versions.end(); version != entry.versions.begin();) {
      --version;
      if (IsReplaceable(version->second) && largerKept && *largerKept <= version->first + kSpareLevelsAllowed) {
        version = entry.versions.erase(version);
      } else if (version->second.texture) {
        largerKept = version->first;
      }
    }
    for (auto& [level, version] : entry.versions) {
      if (!IsIdle(version)) continue;
      idle.push_back({version.lastWanted, &entry, level});
      idleBytes += BytesOf(*version.texture);
    }
  }
  if (idleBytes <= idleBytesAllowed) return;
  std::ranges::sort(idle, {}, &Idle::lastWanted);
  for (const Idle& version : idle) {
    if (idleBytes <= idleBytesAllowed) return;
    const auto place = version.entry->versions.find(version.level);
    idleBytes -= BytesOf(*place->second.texture);
    version.entry->versions.erase(place);
  }
}
