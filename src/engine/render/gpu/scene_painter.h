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
  /// The films that hold a surface now.
  int FilmsHeld() const;

 private:
  struct Film {
    std::unique_ptr<Surface> surface;
    int64_t paintedIn = -1;
    int64_t askedIn = -1;
    int64_t shownIn = -1;
    /// The largest scale that it has been asked for since it was painted.
    float largestShown = 0;
  };

  /// Asks for every picture that the cameras and their films show, so that they are rasterised side by side rather
  /// than camera by camera, each film waiting for its own before the camera that shows it asks for more.
  void AskForAll(Vec2 screenSize);
  void PaintCamera(const Camera& camera, Surface& surface);
  CameraBatches Collect(const Camera& camera, Vec2 surfaceSize);
  const Texture* TextureFor(const Picture& picture, float scale);
  /// Has the camera that films it draw, once a frame.
  const Texture* FilmTexture(const Picture& picture, float shownScale);

  TextureCache textures;
  BatchDrawer drawer;
  std::map<SharedSource, Film> films;
  int64_t frame = 0;
  /// A frame that waits for every picture asks for them all first while pictures are coming in: on the first frame,
  /// and on those after a frame that took some.
  bool askFirst = true;
  /// Collecting only to ask for pictures: films are not painted, and faults are told when the renderer is drawn.
  bool asking = false;
};
