#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/Atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Vorn {

struct FontFiles {
  std::filesystem::path text, emoji;
};

/// One line of shaped text. Lengths are in ems.
struct GlyphRun {
  struct Glyph {
    unsigned index;
    bool isEmoji;
    float x;
  };
  std::vector<Glyph> glyphs;
  float width = 0;
};

/// A glyph's picture: distances for a letter, colours for an emoji.
struct GlyphImage {
  Rect bounds;  ///< in ems, from the pen on the baseline
  Rect uv;
};

/// Shapes text and puts its glyphs into the atlas.
class Fonts {
 public:
  /// How far around a letter its distance picture reaches, in ems.
  static constexpr float Spread = 14.f / 64;
  static constexpr float CapHeight = 0.74f;
  /// An emoji's box in running text, in ems.
  static constexpr float EmojiSize = 1.15f;

  /// Throws when a font cannot be opened.
  Fonts(const FontFiles& files, Atlas& atlas);

  /// The result lasts until the next BeginFrame.
  const GlyphRun& Shape(const std::string& line);
  const GlyphImage& ImageOf(const GlyphRun::Glyph& glyph, float pixelsPerEm);
  void BeginFrame();

 private:
  struct Face {
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
  };
  Face Open(const std::filesystem::path& path, bool isEmoji) const;
  void ShapeInto(GlyphRun& run, std::u32string_view text, bool isEmoji) const;
  GlyphImage RenderLetter(unsigned index);
  GlyphImage RenderEmoji(unsigned index, int halvings);

  Atlas& m_Atlas;
  int m_AtlasGeneration = 0;
  std::shared_ptr<FT_LibraryRec_> m_Library;
  Face m_Text, m_Emoji;
  std::unordered_map<std::string, GlyphRun> m_Runs;
  /// By glyph, whether it is an emoji, and how many times its picture was halved.
  std::unordered_map<std::uint64_t, GlyphImage> m_Images;
};

}  // namespace Vorn
