#pragma once
#include <memory>

#include "engine/text/Fonts.h"

namespace Vorn {

/// Draws the running scenes. Needs a current OpenGL ES 3.0 context; nothing else in the engine does.
class Renderer {
 public:
  struct Cost {
    int drawCalls, triangles;
  };

  explicit Renderer(const FontFiles& fonts);
  ~Renderer();

  /// Into the bound framebuffer, with the picture's bottom left at `origin`.
  Cost Draw(Vec2Int origin = {});
  /// The frame as a smooth-edged picture.
  Bitmap Capture();

 private:
  std::unique_ptr<class MeshPass> m_Meshes;
  std::unique_ptr<class CanvasPass> m_Canvases;
};

}  // namespace Vorn
