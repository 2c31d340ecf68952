// Draws the scene as its cameras see it.
#pragma once

#include <map>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/gpu/batch_drawer.h"
#include "engine/render/gpu/texture_cache.h"

class Camera;
class Picture;

/// Lives and dies while its OpenGL context is current.
class ScenePainter {
 public:
  void Paint(Surface& screen, TextureCache::Patience patience);

 private:
  struct Film {
    std::unique_ptr<Surface> surface;
    int64_t paintedIn = -1;
    /// The largest scale that it has been asked for since it was painted.
    float largestShown = 0;
  };

  void PaintCamera(const Camera& camera, Surface& surface);
  CameraBatches Collect(const Camera& camera, const Surface& surface);
  const Texture* TextureFor(const Picture& picture, float scale);
  /// Has the camera that films it draw, once a frame.
  const Texture* FilmTexture(const Picture& picture, float shownScale);

  TextureCache textures;
  BatchDrawer drawer;
  std::map<SharedSource, Film> films;
  int64_t frame = 0;
};
