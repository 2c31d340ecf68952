/*
 * Plays a camera's batches back through OpenGL. Draw uploads the vertices once, then goes through
 * the batches in order, setting shader, blending, scissor and texture for each before drawing its
 * range. A mask is drawn into a separate surface just before the first batch that needs it, from
 * the same vertex buffer. The constructor leaves the vertex array and buffer bound, and Draw
 * counts on finding them so. Colours are premultiplied by alpha throughout.
 */
#include "engine/render/gpu/batch_drawer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/gpu/texture.h"

namespace {

// Added up, these are the key of a shader variant: a masked and outlined batch uses number 5.
enum Feature : unsigned { kMasked = 1, kToned = 2, kOutlined = 4, kBlurred = 8 };

constexpr GLint kMaskUnit = 1;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;

void main() {
  uv = coordinates;
  tint = color;
  gl_Position = vec4(position, 0.0, 1.0);
})";

// The blur taps lie on a spiral; the square root spreads them evenly over the disc, from 0.2 of
// the radius to 0.98. As colours are premultiplied, white is the pixel's own alpha, and a full
// glow goes half way to it. The mask factor is the mask's alpha, or 1 minus it when outsideMask is
// 1.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform float outsideMask;
uniform vec2 tone;  // Grey and glow.
uniform vec2 outline;
uniform vec4 outlineColor;
uniform vec2 blur;
in vec2 uv;
in vec4 tint;
out vec4 result;

const int kTaps = 12;
const float kFullTurn = 6.2831853;
const float kGoldenAngle = 2.3999632;

vec2 Direction(float angle) { return vec2(cos(angle), sin(angle)); }

void main() {
#if BLURRED
  vec4 pixel = vec4(0.0);
  for (int i = 0; i < kTaps; ++i) {
    float reach = sqrt((float(i) + 0.5) / float(kTaps));
    pixel += texture(picture, uv + blur * reach * Direction(float(i) * kGoldenAngle)) / float(kTaps);
  }
#else
  vec4 pixel = texture(picture, uv);
#endif
  float shape = pixel.a;
  pixel *= tint;
#if TONED
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), tone.x);
  pixel.rgb = mix(pixel.rgb, vec3(pixel.a), tone.y * 0.5);
#endif
#if OUTLINED
  float near = 0.0;
  for (int i = 0; i < kTaps; ++i) {
    near = max(near, texture(picture, uv + outline * Direction(float(i) * kFullTurn / float(kTaps))).a);
  }
  // Soft shadows and faint glows get no rim.
  pixel += outlineColor * tint.a * smoothstep(0.35, 0.95, near) * (1.0 - shape);
#endif
#if MASKED
  pixel *= abs(outsideMask - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a);
#endif
  result = pixel;
})";

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + log.data());
  }
  glAttachShader(program, shader);
  // Only marks it for deletion: an attached shader lives on until its program is deleted.
  glDeleteShader(shader);
}

unsigned FeaturesOf(const BatchState& state) {
  const Effects& effects = state.effects;
  unsigned features = 0;
  if (state.mask != BatchState::kNoMask) features |= kMasked;
  if (effects.grey > 0 || effects.glow > 0) features |= kToned;
  if (effects.outline != Vec2(0)) features |= kOutlined;
  if (effects.blur != Vec2(0)) features |= kBlurred;
  return features;
}

// The scissor test stays on afterwards and limits glClear as well as drawing, which Fill relies
// on.
void ClipTo(PixelBox box) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

// Premultiplied sources need the factor GL_ONE. Add keeps the surface's alpha as it was, so an
// additive batch leaves no trace in a mask.
void SetBlend(BatchState::Blend blend) {
  if (blend == BatchState::Blend::Off) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (blend == BatchState::Blend::Add) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Goes back to unit 0, since DrawBatch binds its texture without choosing a unit.
void BindMask(GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
}

// Ties the attribute to the buffer bound at this moment. Bytes are normalized, so 255 reaches the
// shader as 1.
void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // OpenGL takes an offset into the buffer in the form of a pointer.
  const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex), start);
}

}  // namespace

BatchDrawer::BatchDrawer() {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, coordinates));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  glDisable(GL_DITHER);
  // Nearly every frame draws with the plain shader, and the first one built costs the most: a view opened aside builds
  // it there.
  shaders.emplace(0, BuildShader(0));
}

BatchDrawer::~BatchDrawer() {
  for (const auto& [features, shader] : shaders) glDeleteProgram(shader.program);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void BatchDrawer::Fill(const Surface& surface, PixelBox box, Color color) {
  if (box.Empty()) return;
  surface.Bind();
  ClipTo(box);
  // Clearing ignores blending, so this replaces what was there. The colour (1, 0.5, 0, 0.5) is
  // stored as (0.5, 0.25, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void BatchDrawer::Draw(const CameraBatches& scene, Surface& surface) {
  if (scene.batches.empty()) return;
  const auto bytes = static_cast<GLsizeiptr>(scene.vertices.size() * sizeof(GpuVertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, scene.vertices.data(), GL_STREAM_DRAW);
  surface.Bind();
  // Only the mask drawn last is ready: batches with masks 0, 0, 1, 0 draw a mask three times. An
  // unmasked batch in between does not spoil it.
  int readyMask = BatchState::kNoMask;
  for (const Batch& batch : scene.batches) {
    if (batch.state.mask != BatchState::kNoMask && batch.state.mask != readyMask) {
      readyMask = batch.state.mask;
      DrawMask(scene.masks[readyMask], surface);
    }
    DrawBatch(batch);
  }
}

void BatchDrawer::DrawMask(const std::vector<Batch>& mask, Surface& surface) {
  const Surface& maskSurface = surface.MaskSurface();
  // A texture must not be sampled while it is drawn into, so the previous mask is unbound first.
  BindMask(0);
  // The mask's batches draw into the target that this call leaves bound.
  maskSurface.Clear({0, 0, 0, 0});
  for (const Batch& batch : mask) DrawBatch(batch);
  surface.Bind();
  BindMask(maskSurface.Contents()->id);
}

void BatchDrawer::DrawBatch(const Batch& batch) {
  UseShader(batch.state);
  SetBlend(batch.state.blend);
  ClipTo(batch.state.clip);
  glBindTexture(GL_TEXTURE_2D, batch.state.texture);
  glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

void BatchDrawer::UseShader(const BatchState& state) {
  const unsigned features = FeaturesOf(state);
  if (!shaders.contains(features)) shaders.emplace(features, BuildShader(features));
  const Shader& shader = shaders.at(features);
  glUseProgram(shader.program);
  if (features == 0) return;
  const Effects& effects = state.effects;
  // A program keeps its uniforms from one batch to the next, so they are all written again. One
  // that this variant lacks has location -1, which OpenGL ignores.
  glUniform1f(shader.outsideMask, state.outsideMask ? 1 : 0);
  glUniform2f(shader.tone, effects.grey, effects.glow);
  glUniform2f(shader.outline, effects.outline.x, effects.outline.y);
  glUniform4fv(shader.outlineColor, 1, effects.outlineColor.data());
  glUniform2f(shader.blur, effects.blur.x, effects.blur.y);
}

BatchDrawer::Shader BatchDrawer::BuildShader(unsigned features) {
  // The version line has to come first in the source, so the shader texts go without one.
  std::string header = "#version 300 es\n";
  for (const auto& [feature, name] :
       {std::pair{kMasked, "MASKED"}, {kToned, "TONED"}, {kOutlined, "OUTLINED"}, {kBlurred, "BLURRED"}}) {
    header += std::string("#define ") + name + (features & feature ? " 1\n" : " 0\n");
  }
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, header + kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, header + kFragmentShader);
  glLinkProgram(program);
  // Needed before glUniform1i, which writes to the program in use.
  glUseProgram(program);
  const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
  glUniform1i(uniform("mask"), kMaskUnit);
  return {program,         uniform("tone"),       uniform("outline"), uniform("outlineColor"),
          uniform("blur"), uniform("outsideMask")};
}
