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
  /// `origin` is where the picture's bottom left lies in the framebuffer.
  void Draw(Vec2Int origin, const std::function<void(Painter&)>& paint);

  GlPipeline pipeline;

 private:
  Atlas m_Atlas;
  Fonts m_Fonts;
  DrawList m_List;
  GLuint m_Texture = 0;
};

}  // namespace Vorn
