#pragma once
#include "engine/draw/Painter.h"
#include "engine/render/Gl.h"
#include "engine/text/Fonts.h"

namespace Vorn {

/// Draws whatever a Painter is given, one call for each clip rectangle.
class CanvasPass {
 public:
  explicit CanvasPass(const FontFiles& fonts);
  ~CanvasPass();
  /// Before the first Paint of a frame.
  void BeginFrame();
  /// Into `list`, which it empties first. Needs no graphics driver.
  void Paint(DrawList& list, const std::function<void(Painter&)>& paint);
  /// `origin` is where the picture's bottom left lies in the framebuffer.
  void Draw(Vec2Int origin, const DrawList& list);

  GlPipeline pipeline;

 private:
  Atlas m_Atlas;
  Fonts m_Fonts;
  GLuint m_Texture = 0;
};

}  // namespace Vorn
