/*
 * Ties a camera to a picture by writing the picture's size into the camera's target size.
 * Destroying the component clears that again. The picture itself is made when `Film` is first
 * asked for it.
 */
#include "engine/render/render_texture.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/pictures/picture_source.h"

REGISTER_CLASS(RenderTexture, Component);

void RenderTexture::Describe(ClassInfo<RenderTexture>& info) { info.Field("size", &RenderTexture::size); }

void RenderTexture::Validate() {
  CheckPictureSize(size.x, size.y);
  if (!Get<Camera>()) throw ContentError("a RenderTexture needs a Camera on its object");
  AimCamera();
}

void RenderTexture::OnDestroy() {
  if (const Ref<Camera> camera = Get<Camera>()) camera->targetSize.reset();
}

const Picture& RenderTexture::Film() const {
  if (!film) film = Picture(MakeFilmSource(size));
  return film;
}

void RenderTexture::SetSize(int width, int height) {
  size = glm::clamp(Vec2(width, height), 1.0f, float{kMaxPictureSide});
  // Dropping the film lets the next `Film` call make one of the new size.
  film = {};
  AimCamera();
}

void RenderTexture::AimCamera() const { Get<Camera>()->targetSize = size; }
