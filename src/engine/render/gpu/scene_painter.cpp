#include "engine/render/gpu/scene_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/camera.h"
#include "engine/render/gpu/batcher.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace {

// The art's pixels from the bottom of the screen to its top, when nothing is scaled.
constexpr float kUsualArtHeight = 1240;
// Pictures that a second try brings up may want others in turn, but a frame has to end.
constexpr int kMaxTries = 3;
// A film that is shown a little larger or smaller keeps its surface.
constexpr float kFilmScaleSteps = 32;
// A film out of sight for this many drawn frames, a second in a window, gives its surface back, as the book's do while
// a level is played; shown again, its camera paints it anew in that frame, and a camera that has stopped leaves it
// empty until it runs again. A mask that the screen has not drawn with for as long goes too.
constexpr int64_t kIdleSurfaceFrames = 60;

Vec2 SizeOf(const Surface& surface) { return {surface.width, surface.height}; }

Batcher::View ViewOf(const Camera& camera, Vec2 surfaceSize) {
  const Rect pixels = Rect::Between(camera.viewport.Min() * surfaceSize, camera.viewport.Max() * surfaceSize);
  Mat4 toPixels = glm::translate(Mat4(1), Vec3(pixels.Centre(), 0));
  toPixels = glm::scale(toPixels, Vec3(pixels.Size() / (2.0f * camera.HalfExtent()), 1));
  toPixels = glm::rotate(toPixels, glm::radians(-camera.object->Angle()), Vec3(0, 0, 1));
  toPixels = glm::translate(toPixels, -camera.object->Position());
  const PixelBox viewport{RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.Max().x),
                          RoundToInt(pixels.Max().y)};
  return {toPixels, surfaceSize, viewport};
}

/// Makes one mask of each set of sprite masks that some renderer is under.
class MaskSets {
 public:
  MaskSets(const Camera& camera, Batcher& batcher) : camera(camera), batcher(batcher) {}

  /// BatchState::kNoMask if none applies.
  int For(const Renderer& renderer) {
    if (renderer.maskInteraction == MaskInteraction::None) return BatchState::kNoMask;
    std::vector<const SpriteMask*> masks;
    for (const auto& [serial, mask] : SpriteMask::Live()) {
      if (camera.layers.Has(mask->object->layer) && mask->Affects(renderer)) masks.push_back(mask.Pointer());
    }
    if (masks.empty()) return BatchState::kNoMask;
    if (!made.contains(masks)) {
      made[masks] = batcher.AddMask([&] {
        for (const SpriteMask* mask : masks) mask->DrawShape(batcher);
      });
    }
    return made[masks];
  }

 private:
  const Camera& camera;
  Batcher& batcher;
  std::map<std::vector<const SpriteMask*>, int> made;
};

// No more pixels than are shown of it.
glm::ivec2 FilmSize(const Picture& film, float largestShown) {
  const float wanted = std::ceil(largestShown * kFilmScaleSteps) / kFilmScaleSteps;
  const float scale = std::min({wanted, 1.0f, Screen::Size().y / film.Size().y});
  return glm::max(glm::round(film.Size() * scale), 1.0f);
}

Ref<Camera> CameraFilming(const Picture& picture) {
  for (const Ref<Camera> camera : Camera::All()) {
    if (const auto texture = camera->Get<RenderTexture>(); texture && texture->Film() == picture) return camera;
  }
  return {};
}

}  // namespace

void ScenePainter::Paint(Surface& screen, TextureCache::Patience patience) {
  ++frame;
  std::erase_if(films, [this](const auto& item) {
    const auto& [source, film] = item;
    return source.use_count() == 1 || frame - std::max(film.shownIn, film.askedIn) > kIdleSurfaceFrames;
  });
  const int64_t arrivals = textures.Arrivals();
  textures.BeginFrame(patience, static_cast<float>(screen.height) / kUsualArtHeight);
  if (patience == TextureCache::Patience::Complete && askFirst) AskForAll(SizeOf(screen));
  screen.Clear({0, 0, 0, 1});
  for (const Ref<Camera> camera : Camera::All()) {
    if (!camera->targetSize) PaintCamera(*camera, screen);
  }
  askFirst = textures.Arrivals() != arrivals;
  screen.ReleaseMaskUnusedFor(kIdleSurfaceFrames);
}

int ScenePainter::FilmsHeld() const {
  return static_cast<int>(
      std::ranges::count_if(films, [](const auto& item) { return item.second.surface != nullptr; }));
}

void ScenePainter::AskForAll(Vec2 screenSize) {
  asking = true;
  for (const Ref<Camera> camera : Camera::All()) {
    if (!camera->targetSize && camera->size > 0) Collect(*camera, screenSize);
  }
  asking = false;
}

void ScenePainter::PaintCamera(const Camera& camera, Surface& surface) {
  if (!(camera.size > 0)) return;
  CameraBatches batches;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const int64_t arrivals = textures.Arrivals();
    const TextureCache::Provisional provisional(textures, tries + 1 < kMaxTries);
    const size_t missingBefore = textures.MissingSoFar();
    batches = Collect(camera, SizeOf(surface));
    textures.AwaitMissing(missingBefore);
    if (textures.Arrivals() == arrivals) break;
  }
  if (camera.background) {
    BatchDrawer::Fill(surface, ViewOf(camera, SizeOf(surface)).viewport, *camera.background);
  } else if (camera.targetSize) {
    surface.Clear({0, 0, 0, 0});
  }
  drawer.Draw(batches, surface);
}

CameraBatches ScenePainter::Collect(const Camera& camera, Vec2 surfaceSize) {
  Batcher batcher(ViewOf(camera, surfaceSize),
                  [this](const Picture& picture, float scale) { return TextureFor(picture, scale); });
  MaskSets masks(camera, batcher);
  for (Renderer* renderer : Renderer::InDrawOrder(camera)) {
    const int mask = masks.For(*renderer);
    if (mask == BatchState::kNoMask && renderer->maskInteraction == MaskInteraction::VisibleInside) continue;
    const bool outside = mask != BatchState::kNoMask && renderer->maskInteraction == MaskInteraction::VisibleOutside;
    batcher.BeginRenderer(renderer->object->WorldMatrix(), renderer->FullLook(), mask, outside);
    if (!asking) {
      Faults::Guard(renderer, [&] { renderer->Draw(batcher); });
      continue;
    }
    try {
      renderer->Draw(batcher);
    } catch (const std::exception&) {
      // Told when it is drawn.
    }
  }
  return std::move(batcher).Finish();
}

const Texture* ScenePainter::TextureFor(const Picture& picture, float scale) {
  if (!picture) return &textures.White();
  if (picture.Source()->kind == PictureSource::Kind::Film) return FilmTexture(picture, scale);
  return textures.Find(picture.Source(), scale);
}

const Texture* ScenePainter::FilmTexture(const Picture& picture, float shownScale) {
  Film& film = films[picture.Source()];
  const Ref<Camera> camera = CameraFilming(picture);
  if (asking) {
    if (camera && camera->size > 0 && std::exchange(film.askedIn, frame) != frame) {
      Collect(*camera, Vec2(FilmSize(picture, std::max(film.largestShown, shownScale))));
    }
    return film.surface ? film.surface->Contents() : nullptr;
  }
  film.shownIn = frame;
  film.largestShown = std::max(film.largestShown, shownScale);
  if (camera && std::exchange(film.paintedIn, frame) != frame) {
    // A second, larger showing is served from the next frame on.
    const glm::ivec2 size = FilmSize(picture, std::exchange(film.largestShown, 0));
    // Out of reach while it is painted, so that a camera that sees its own film draws nothing there.
    std::unique_ptr<Surface> surface = std::move(film.surface);
    if (!surface || surface->width != size.x || surface->height != size.y) {
      surface = std::make_unique<Surface>(Surface::Kind::Texture, size.x, size.y);
    }
    PaintCamera(*camera, *surface);
    film.surface = std::move(surface);
  }
  return film.surface ? film.surface->Contents() : nullptr;
}
