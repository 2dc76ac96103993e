/*
 * Turns 2D painting into GL draws in two stages that may run apart. Paint records vertices,
 * indices and clip batches into the caller's DrawList, and what it adds to the atlas waits there.
 * Draw sends those waiting bitmaps to the texture, loads the list and walks its batches, each
 * under its own scissor rectangle. One shader serves them all, telling by a vertex's kind whether
 * to compute a shape or sample the atlas.
 */
#include "engine/render/CanvasPass.h"

#include "engine/Screen.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
using Vertex = DrawList::Vertex;

constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 colorIn;
layout(location = 2) in vec2 coreIn;
layout(location = 3) in vec3 coverIn;
layout(location = 4) in float kindIn;
uniform vec2 screen;
out vec2 uv;
centroid out vec4 color;
flat out vec3 coreAndKind;
flat out vec3 cover;
void main() {
  uv = positionAndUv.zw;
  color = colorIn;
  coreAndKind = vec3(coreIn, kindIn);
  cover = coverIn;
  gl_Position = vec4((positionAndUv.xy / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Kind 0 is a box grown by `edge` round its core, with uv measured from its centre. With edge 4, a
// point 3 outside the core has depth 1; `hollow` 2 then leaves only a band 2 deep. Kind 1
// thresholds the atlas alpha, and other kinds take the texel as it is. The result is premultiplied
// by alpha, which the GL_ONE blend in Draw relies on.
constexpr const char* FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
centroid in vec4 color;
flat in vec3 coreAndKind;
flat in vec3 cover;  // edge, sharpness, hollow
out vec4 pixel;
void main() {
  vec4 ink;
  if (coreAndKind.z == 0.0) {
    vec2 beyond = abs(uv) - coreAndKind.xy;
    float depth = cover.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    ink = vec4(smoothstep(-0.5, 0.5, min(depth, cover.z - depth) * cover.y));
  } else {
    ink = textureLod(atlas, uv, 0.0);
    if (coreAndKind.z == 1.0) ink = vec4(clamp((ink.a - cover.x) * cover.y + 0.5, 0.0, 1.0));
  }
  pixel = ink * vec4(color.rgb * color.a, color.a);
})";
}  // namespace

CanvasPass::CanvasPass(const FontFiles& fonts)
    : pipeline(VertexShader, FragmentShader, sizeof(Vertex),
               {{4, GL_FLOAT, false, offsetof(Vertex, position)},
                {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                {2, GL_FLOAT, false, offsetof(Vertex, core)},
                {3, GL_FLOAT, false, offsetof(Vertex, edge)},
                {1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, kind)}}),
      m_Fonts(fonts, m_Atlas) {
  glGenTextures(1, &m_Texture);
  glBindTexture(GL_TEXTURE_2D, m_Texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::Side, Atlas::Side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

CanvasPass::~CanvasPass() { glDeleteTextures(1, &m_Texture); }

void CanvasPass::BeginFrame() { m_Fonts.BeginFrame(); }

void CanvasPass::Paint(DrawList& list, const std::function<void(Painter&)>& paint) {
  list.Clear();
  Painter painter(list, m_Fonts, m_Atlas);
  LogExceptions([&] { paint(painter); });
}

void CanvasPass::Draw(Vec2Int origin, const DrawList& list) {
  // Bitmaps waiting in the atlas stay there until a list with something in it is drawn.
  if (list.batches.empty()) return;

  glBindTexture(GL_TEXTURE_2D, m_Texture);
  for (const auto& [at, bitmap] : m_Atlas.TakeUploads())
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());

  pipeline.Load(std::as_bytes(std::span(list.vertices)), list.indices);
  const Vec2 screen = Screen::Size();
  glUniform2fv(pipeline.Uniform("screen"), 1, &screen.x);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < list.batches.size(); ++i) {
    const auto& [clip, firstIndex] = list.batches[i];
    // A clip turned inside out shrinks to nothing here, as glScissor refuses a negative size.
    const Vec2Int min = glm::round(clip.min), max = glm::max(Vec2Int(glm::round(clip.max)), min);
    // GL counts rows from the bottom: on a screen 600 high, a clip from y 100 to 150 starts 450
    // above the origin.
    glScissor(origin.x + min.x, origin.y + Screen::Size().y - max.y, max.x - min.x, max.y - min.y);
    pipeline.Draw(firstIndex, i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size());
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Vorn
