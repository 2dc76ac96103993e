/*
 * Draws a frame in two steps, so that one that would look the same can be skipped. Gather records
 * the canvases and meshes into m_Next, and Submit sends that to GL, then swaps it with m_Shown,
 * the frame on screen. GatherIfChanged first looks for cheap signs that nothing moved, and
 * otherwise gathers and compares the two frames in full. Capture draws into a framebuffer of its
 * own and reads the picture back.
 */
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
    // Leaves this framebuffer bound for both drawing and reading, which Capture counts on.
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

// Whatever affects the picture must be a member here, or the comparison in GatherIfChanged would
// miss a change to it.
struct Renderer::Frame {
  Vec2Int origin, size;
  Color background;
  DrawList behind, front;
  MeshScene meshes;
  bool operator==(const Frame&) const = default;
};

Renderer::Renderer(const FontFiles& fonts)
    : m_Meshes(std::make_unique<MeshPass>()),
      m_Canvases(std::make_unique<CanvasPass>(fonts)),
      m_Next(std::make_unique<Frame>()),
      m_Shown(std::make_unique<Frame>()) {}
// Defined here because the unique pointers can only delete types that are complete.
Renderer::~Renderer() = default;

void Renderer::Gather(Vec2Int origin) {
  Frame& frame = *m_Next;
  const Camera* camera = Camera::Main();
  frame.origin = origin;
  frame.size = Screen::Size();
  frame.background = camera ? camera->background : Black;
  if (camera)
    m_Meshes->Gather(*camera, frame.meshes);
  else
    frame.meshes = {};

  const auto canvases = Canvas::BackToFront();
  m_Canvases->BeginFrame();
  Picture::BeginPainting();
  m_Canvases->Paint(frame.behind, [&](Painter& painter) {
    for (const Canvas* canvas : canvases)
      if (canvas->sortingOrder < 0) canvas->Draw(painter);
  });
  // World canvases are painted first, so the screen's own canvases of order 0 and up cover them.
  m_Canvases->Paint(frame.front, [&](Painter& painter) {
    if (camera)
      for (const WorldCanvas* canvas : WorldCanvas::All()) canvas->Draw(painter, *camera);
    for (const Canvas* canvas : canvases)
      if (canvas->sortingOrder >= 0) canvas->Draw(painter);
  });
  m_MovesWithTime = Picture::EndPainting();
}

Renderer::Cost Renderer::Submit() {
  const Frame& frame = *m_Next;
  const Color background = frame.background;
  glViewport(frame.origin.x, frame.origin.y, frame.size.x, frame.size.y);
  glClearColor(background.r, background.g, background.b, 1);
  // The mesh pass tests against this depth buffer but does not clear it itself.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m_Canvases->Draw(frame.origin, frame.behind);
  m_Meshes->Draw(frame.meshes);
  m_Canvases->Draw(frame.origin, frame.front);

  TakeAsShown();
  Cost cost{};
  for (GlPipeline* pipeline : {&m_Meshes->pipeline, &m_Canvases->pipeline}) {
    // Reads each counter and sets it to zero, so that the cost covers one frame.
    cost.drawCalls += std::exchange(pipeline->drawCalls, 0);
    cost.triangles += std::exchange(pipeline->triangles, 0);
  }
  return cost;
}

Renderer::Cost Renderer::Draw(Vec2Int origin) {
  Gather(origin);
  return Submit();
}

void Renderer::TakeAsShown() {
  // Swapped, not copied: both keep their buffers for the frames to come.
  std::swap(m_Next, m_Shown);
  m_IsShownLost = false;
}

bool Renderer::GatherIfChanged(Vec2Int origin) {
  // Read before gathering, so that a change made while painting still counts as new at the next
  // call.
  const std::uint64_t revision = Picture::Revision();
  const bool isStill = !m_IsShownLost && !m_MovesWithTime && revision == m_ShownRevision && origin == m_Shown->origin &&
                       Screen::Size() == m_Shown->size;
  // With checksStillness on, a frame thought still is gathered all the same, and
  // m_UncountedChanges counts those that turn out to differ.
  if (isStill && !checksStillness) return false;
  Gather(origin);
  // Changed or not, what this revision draws is about to be on screen.
  m_ShownRevision = revision;
  const bool isChanged = m_IsShownLost || !(*m_Next == *m_Shown);
  m_UncountedChanges += isStill && isChanged;
  return isChanged;
}

std::optional<Renderer::Cost> Renderer::DrawIfChanged(Vec2Int origin) {
  // Pictures added to the atlas wait for the next frame that is drawn, as the one on screen does not need them.
  if (!GatherIfChanged(origin)) return std::nullopt;
  return Submit();
}

bool Renderer::FollowIfChanged(Vec2Int origin) {
  if (!GatherIfChanged(origin)) return false;
  // Counts the gathered frame as shown without drawing it, so the next call compares with it.
  TakeAsShown();
  return true;
}

Bitmap Renderer::Capture() {
  const Vec2Int size = Screen::Size();
  // Drawn with 4 samples a pixel, which glReadPixels cannot read, so the blit below first resolves
  // them into a plain target of the same size.
  const Target smooth(4);
  Draw();
  ForgetShown();  // drawn into a picture of its own, not onto the screen
  const Target resolved(0);
  // Creating `resolved` bound it for reading too; only the reading side goes back to `smooth`,
  // leaving `resolved` to be written.
  smooth.BindForReading();
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  resolved.BindForReading();

  Bitmap picture(size);
  // GL's first row is the bottom one: at height 600, picture row 0 is read from row 599.
  for (int y = 0; y < size.y; ++y)
    glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
  return picture;
}

}  // namespace Vorn
