#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/MeshPass.h"
#include "engine/ui/Canvas.h"

namespace Vorn {
namespace {
/// A framebuffer the size of the screen, bound on creation.
class Target {
 public:
  explicit Target(int samples) {
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenRenderbuffers(2, m_Buffers);
    for (const bool isDepth : {false, true}) {
      glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[isDepth]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, isDepth ? GL_DEPTH_COMPONENT24 : GL_RGB8,
                                       Screen::Size().x, Screen::Size().y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                m_Buffers[isDepth]);
    }
  }
  Target(const Target&) = delete;
  ~Target() {
    glDeleteRenderbuffers(2, m_Buffers);
    glDeleteFramebuffers(1, &m_Framebuffer);
  }
  void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer); }

 private:
  GLuint m_Framebuffer = 0, m_Buffers[2] = {};
};
}  // namespace

Renderer::Renderer(const FontFiles& fonts)
    : m_Meshes(std::make_unique<MeshPass>()), m_Canvases(std::make_unique<CanvasPass>(fonts)) {}
Renderer::~Renderer() = default;

Renderer::Cost Renderer::Draw(Vec2Int origin) {
  const Camera* camera = Camera::Main();
  const Color background = camera ? camera->background : Black;
  glViewport(origin.x, origin.y, Screen::Size().x, Screen::Size().y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const auto canvases = Canvas::BackToFront();
  m_Canvases->Draw(origin, [&](Painter& painter) {
    for (const Canvas* canvas : canvases)
      if (canvas->sortingOrder < 0) canvas->Draw(painter);
  });
  if (camera) m_Meshes->Draw(*camera);
  m_Canvases->Draw(origin, [&](Painter& painter) {
    if (camera)
      for (const WorldCanvas* canvas : WorldCanvas::All()) canvas->Draw(painter, *camera);
    for (const Canvas* canvas : canvases)
      if (canvas->sortingOrder >= 0) canvas->Draw(painter);
  });

  Cost cost{};
  for (GlPipeline* pipeline : {&m_Meshes->pipeline, &m_Canvases->pipeline}) {
    cost.drawCalls += std::exchange(pipeline->drawCalls, 0);
    cost.triangles += std::exchange(pipeline->triangles, 0);
  }
  return cost;
}

Bitmap Renderer::Capture() {
  const Vec2Int size = Screen::Size();
  const Target smooth(4);
  Draw();
  const Target resolved(0);
  smooth.BindForReading();
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  resolved.BindForReading();

  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y)
    glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
  return picture;
}

}  // namespace Vorn
