#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/text/Fonts.h"

namespace Vorn {

/// Draws the running scenes. Needs a current OpenGL ES 3.0 context; nothing else in the engine does.
/// A frame is first gathered: the 2D batches and every mesh's place and look. That is all drawing reads, so a frame
/// that gathers what the last one drew would show the same picture, whatever changed on the way. While no Picture
/// change is counted and nothing painted read the clock, a frame is not even gathered.
class Renderer {
 public:
  struct Cost {
    int drawCalls, triangles;
  };

  explicit Renderer(const FontFiles& fonts);
  ~Renderer();

  /// Into the bound framebuffer, with the picture's bottom left at `origin`.
  Cost Draw(Vec2Int origin = {});
  /// Draws only when the picture differs from the one last drawn, or that one is no longer on screen.
  std::optional<Cost> DrawIfChanged(Vec2Int origin = {});
  /// As DrawIfChanged, but takes a changed picture as shown without drawing it. Says whether it changed.
  bool FollowIfChanged(Vec2Int origin = {});
  /// Gathers every frame that would be taken as unchanged, and counts those that did change: a look that changes
  /// without a Picture change. For tests.
  bool checksStillness = false;
  int UncountedChanges() const { return m_UncountedChanges; }
  /// The picture last drawn has gone: the window was exposed or resized, or the app came back from the background.
  void ForgetShown() { m_IsShownLost = true; }
  /// The frame as a smooth-edged picture.
  Bitmap Capture();

 private:
  struct Frame;
  void Gather(Vec2Int origin);
  /// Gathers the frame unless nothing drawn has changed, and says whether its picture differs from the one shown.
  bool GatherIfChanged(Vec2Int origin);
  void TakeAsShown();
  Cost Submit();

  std::unique_ptr<class MeshPass> m_Meshes;
  std::unique_ptr<class CanvasPass> m_Canvases;
  std::unique_ptr<Frame> m_Next, m_Shown;
  /// The Picture revision that the frame on screen was gathered at, and whether it read the clock.
  std::uint64_t m_ShownRevision = 0;
  bool m_IsShownLost = true, m_MovesWithTime = false;
  int m_UncountedChanges = 0;
};

}  // namespace Vorn
