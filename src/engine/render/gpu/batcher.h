// The DrawList that renderers really get: it turns their calls into batches for one camera.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/batch.h"
#include "engine/render/material.h"

class Texture;
struct Patch;

class Batcher final : public DrawList {
 public:
  /// The texture for a picture (an empty one too) drawn at `scale` screen pixels to one of its own; null if none yet.
  using TextureFinder = std::function<const Texture*(const Picture& picture, float scale)>;

  struct View {
    Mat4 worldToPixels;
    Vec2 surfaceSize;
    PixelBox viewport;
  };

  Batcher(const View& view, TextureFinder findTexture) : view(view), findTexture(std::move(findTexture)) {}

  /// Forgets whatever the last renderer set. `mask` comes from AddMask.
  void BeginRenderer(const Mat4& localToWorld, Look look, int mask = BatchState::kNoMask, bool outsideMask = false);
  /// What `drawShapes` draws becomes a mask instead of being shown.
  int AddMask(const std::function<void()>& drawShapes);
  /// Leaves out what later opaque pictures hide wholly: a software renderer pays for every pixel drawn.
  CameraBatches Finish() &&;

  void SetTransform(const Mat4& localToWorld) override;
  void SetMaterial(const Look* material) override;
  float PixelsPerUnit() const override;
  void Draw(const Picture& picture, Rect where, Color color) override;
  void DrawPart(const Picture& picture, Rect where, Rect uv, Color color, float detail) override;
  void DrawTriangles(const Picture& picture, std::span<const Vertex> vertices) override;
  void PushClip(Rect rect) override;
  void PopClip() override;
  void PushMask(const Picture& shape, Rect where, float alpha) override;
  void PopMask() override;

 private:
  /// What PushClip and PushMask change.
  struct Limits {
    PixelBox clip;
    int mask;
    bool outsideMask;
    float alpha;
  };
  struct Quad;
  /// The vertices of one call, with the pixels they could reach.
  struct Span {
    int first;
    int count;
    Vec2 low, high;
    bool opaque;  ///< Covers its whole box, with nothing showing through.
  };

  const Picture& Shown(const Picture& picture) const { return look.texture ? look.texture : picture; }
  Vec2 ToPixels(Vec3 local) const { return origin + axisX * local.x + axisY * local.y + axisZ * local.z; }
  PixelBox BoundsOnScreen(Rect rect) const;
  bool IsUpright() const;
  float ScaleOf(const Picture& picture, std::span<const Vertex> vertices) const;

  BatchState StateFor(const Picture& picture, const Texture& texture) const;
  std::array<uint8_t, 4> Pack(Color color) const;
  void AddPicture(const Picture& picture, Rect where, const Patch& part, Color color, float scale);
  void AddQuad(const Quad& quad, Patch patch, const BatchState& state);
  void AddVertices(std::span<const GpuVertex> vertices, const BatchState& state);
  void DropHidden();

  View view;
  TextureFinder findTexture;
  CameraBatches result;
  std::vector<Span> spans;
  bool addingMask = false;

  // From the current space to pixels.
  Vec2 origin{0, 0};
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 axisZ{0, 0};
  Look rendererLook;
  Look look;
  std::vector<Limits> limits;
};
