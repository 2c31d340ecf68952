// Hands batches to OpenGL, with the cheapest shader that gives each its look.
#pragma once

#include <map>

#include "engine/render/gpu/batch.h"

class Surface;

class BatchDrawer {
 public:
  BatchDrawer();
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;
  ~BatchDrawer();

  /// Fills a box of the surface with a colour.
  static void Fill(const Surface& surface, PixelBox box, Color color);
  void Draw(const CameraBatches& scene, Surface& surface);

 private:
  struct Shader {
    unsigned program;
    int tone, outline, outlineColor, blur, outsideMask;  // Uniforms.
  };

  void DrawMask(const std::vector<Batch>& mask, Surface& surface);
  void DrawBatch(const Batch& batch);
  void UseShader(const BatchState& state);
  static Shader BuildShader(unsigned features);

  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  std::map<unsigned, Shader> shaders;  ///< By feature bits; the plain one at once, the others when first needed.
};
