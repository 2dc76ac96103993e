#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

struct ImGuiContext;

namespace Vorn {

/// Dear ImGui over the whole screen, for developer tools. It runs, and takes the pointer, while its node is on.
class ImmediateGui : public Graphic {
 public:
  struct Item {
    std::string caption;
    Vec2 pixel;  ///< the middle of its visible part
    Rect area;   ///< its visible part, in pixels from the top left
  };

  /// Adds one on a canvas of its own, above the game, switched off. `layOut` makes the ImGui calls of a frame.
  static ImmediateGui& Add(Node& parent, std::string name, std::function<void(ImmediateGui&)> layOut);

  /// In pixels, from the screen's width when it was first asked for.
  static int FontSize();
  static float RowHeight() { return 2.f * FontSize(); }
  static float ButtonWidth(const std::string& caption);

  // For `layOut`. Positions and sizes are pixels of the current ImGui window.
  bool Button(const std::string& caption, Vec2 at, float width = 0, float height = RowHeight());
  void TextField(const std::string& name, std::string& text, Vec2 at, Vec2 size);
  void Label(const std::string& text, Vec2 at);
  /// Lets a finger drag the current window up and down.
  void ScrollByDragging();

  /// The buttons and fields in sight, by caption or name.
  const std::vector<Item>& Items() const { return m_Items; }
  /// Whether a button or field in sight lies under that pixel.
  bool HasItemAt(Vec2 pixel) const;

  void Update() override;
  void OnDisable() override;
  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  void CreateContext();
  void FeedInput();
  void NoteItem(const std::string& caption);

  std::function<void(ImmediateGui&)> m_LayOut;
  std::shared_ptr<ImGuiContext> m_Context;
  std::vector<Item> m_Items;
  mutable Rect m_FontUv;
  mutable int m_AtlasGeneration = 0;
};

}  // namespace Vorn
