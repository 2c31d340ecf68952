#include "engine/render/gpu/texture.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace {

// A large raster goes onto the card in bands of about this many bytes, each given back once it is there, so that what
// the driver copies on the way is a band at a time. The software renderer clears all of a new texture's memory as it is
// made, so there the pixels are held twice for as long as they take to go up, however they are handed over.
constexpr size_t kBandBytes = size_t{1} << 20;

GLuint MakeTexture(int width, int height, const void* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GLuint Upload(Raster& raster) {
  const int width = raster.width + 2 * Raster::kRim;
  const int height = raster.height + 2 * Raster::kRim;
  const size_t rowPixels = static_cast<size_t>(width);
  const int bandRows = static_cast<int>(std::max<size_t>(kBandBytes / (rowPixels * 4), 1));
  if (bandRows >= height) return MakeTexture(width, height, raster.Rgba());
  const GLuint id = MakeTexture(width, height, nullptr);
  for (int row = 0; row < height; row += bandRows) {
    const int rows = std::min(bandRows, height - row);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    raster.pixels.data() + rowPixels * row);
    raster.pixels.GiveBackBefore(rowPixels * (row + rows));
  }
  return id;
}

}  // namespace

Texture::Texture(Raster&& raster)
    : id(Upload(raster)),
      size(raster.width, raster.height),
      rim(Raster::kRim),
      bleeds(raster.bleeds),
      coverage(std::move(raster.coverage)) {}

Texture::Texture(int width, int height) : id(MakeTexture(width, height, nullptr)), size(width, height) {}

Texture::~Texture() { glDeleteTextures(1, &id); }

int Texture::MaxSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return std::min(side - 2 * Raster::kRim, kMaxPictureSide);
}

Surface::Surface(Kind kind, int width, int height) : width(width), height(height) {
  if (kind == Kind::Window) return;
  texture = std::make_unique<Texture>(width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
  Clear({0, 0, 0, 0});
}

Surface::~Surface() { glDeleteFramebuffers(1, &framebuffer); }

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

void Surface::Clear(Color color) const {
  Bind();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Surface::Read() const {
  Bind();
  Bitmap bitmap(width, height);
  std::vector<uint8_t> rgba(bitmap.pixels.size() * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const uint8_t* from = rgba.data();
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      for (const int shift : {16, 8, 0, 24}) bitmap.Row(y)[x] |= static_cast<uint32_t>(*from++) << shift;
    }
  }
  return bitmap;
}

Surface& Surface::MaskSurface() {
  if (!mask) mask = std::make_unique<Surface>(Kind::Texture, width, height);
  framesWithoutMask = 0;
  return *mask;
}

void Surface::ReleaseMaskUnusedFor(int frames) {
  if (mask && ++framesWithoutMask > frames) mask.reset();
}
