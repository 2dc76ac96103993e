/*
 * Turns lines of UTF-8 into runs of positioned glyphs, and glyphs into pictures in the atlas. A
 * line is cut into stretches of letters and of emoji, each shaped with its own face, and the run
 * is cached by its text; ImageOf renders a glyph when it is first asked for. Both caches are
 * emptied only in BeginFrame, so that call belongs before the frame's first Shape.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ft.h>

#include <cstring>
#include <stdexcept>

#include "engine/base/Text.h"

namespace Vorn {
namespace {
constexpr int LetterPixels = 64, EmojiPixels = 128;
constexpr std::size_t MostCachedRuns = 2000;
constexpr char32_t AsEmoji = 0xFE0F, Joiner = 0x200D;
}  // namespace

Fonts::Fonts(const FontFiles& files, Atlas& atlas) : m_Atlas(atlas) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start the font engine");
  // Declared before the faces, the library is destroyed after them, as FreeType needs.
  m_Library.reset(library, FT_Done_FreeType);
  const int spread = static_cast<int>(Spread * LetterPixels);
  FT_Property_Set(library, "bsdf", "spread", &spread);
  m_Text = Open(files.text, false);
  m_Emoji = Open(files.emoji, true);
}

Fonts::Face Fonts::Open(const std::filesystem::path& path, bool isEmoji) const {
  FT_Face face = nullptr;
  if (FT_New_Face(m_Library.get(), path.c_str(), 0, &face) ||
      (isEmoji ? FT_Select_Size(face, 0) : FT_Set_Pixel_Sizes(face, 0, LetterPixels)))
    throw std::runtime_error("Cannot open the font " + path.string());
  return {{face, FT_Done_Face}, {hb_ft_font_create_referenced(face), hb_font_destroy}};
}

void Fonts::BeginFrame() {
  m_Atlas.ClearIfFull();
  // Compares the generation last seen with the current one and stores the latter. The images hold
  // uv rectangles in the atlas, so a new generation drops them.
  if (std::exchange(m_AtlasGeneration, m_Atlas.Generation()) != m_Atlas.Generation()) m_Images.clear();
  if (m_Runs.size() > MostCachedRuns) m_Runs.clear();
}

const GlyphRun& Fonts::Shape(const std::string& line) {
  // References into an unordered_map survive later insertions, so callers can hold several runs at
  // once.
  const auto [entry, isNew] = m_Runs.try_emplace(line);
  if (!isNew) return entry->second;

  const std::u32string text = DecodeUtf8(line);
  const auto isEmojiAt = [&](std::size_t i) {
    const char32_t c = text[i];
    // At the last character this reads the string's terminating zero, which is allowed.
    if (c == AsEmoji || c == Joiner || text[i + 1] == AsEmoji) return true;
    return c >= 0x2300 && FT_Get_Char_Index(m_Emoji.face.get(), c) != 0;
  };
  // Each pass takes at least one character. "A", U+2764, U+FE0F, "B" gives three pieces: a letter,
  // the emoji pair, a letter.
  for (std::size_t from = 0, to = 0; from < text.size(); from = to) {
    const bool isEmoji = isEmojiAt(from);
    while (to < text.size() && isEmojiAt(to) == isEmoji) ++to;
    ShapeInto(entry->second, std::u32string_view(text).substr(from, to - from), isEmoji);
  }
  return entry->second;
}

void Fonts::ShapeInto(GlyphRun& run, std::u32string_view text, bool isEmoji) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                      -1);
  // Joiners and selectors must leave no glyph behind, as each emoji glyph adds a full EmojiSize to
  // the width.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_guess_segment_properties(buffer.get());
  // Digits of one width keep timers still.
  const hb_feature_t tabularDigits{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape((isEmoji ? m_Emoji : m_Text).shaper.get(), buffer.get(), &tabularDigits, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // Positions come in 64ths of a pixel, so an em is 4096 units and an advance of 2048 is half an
  // em.
  constexpr float Em = 64.f * LetterPixels;
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back({glyphs[i].codepoint, isEmoji, run.width + (isEmoji ? 0 : positions[i].x_offset / Em)});
    run.width += isEmoji ? EmojiSize : positions[i].x_advance / Em;
  }
}

const GlyphImage& Fonts::ImageOf(const GlyphRun::Glyph& glyph, float pixelsPerEm) {
  // A small emoji comes from a smaller picture, as the atlas has no mipmaps.
  const float pixels = pixelsPerEm * EmojiSize;
  // The limits are 76.8 and 38.4 pixels: at 50 pixels an em an emoji covers 57.5 and is halved
  // once, at 30 it covers 34.5 and is halved twice.
  const int halvings = glyph.isEmoji ? (pixels < EmojiPixels * 0.6f) + (pixels < EmojiPixels * 0.3f) : 0;
  // Halvings reach at most 2 and fit below the emoji bit: index 5, an emoji, halved once is 5 *
  // 256 + 16 + 1 = 1297.
  const auto [entry, isNew] = m_Images.try_emplace(std::uint64_t{glyph.index} << 8 | glyph.isEmoji << 4 | halvings);
  if (isNew) entry->second = glyph.isEmoji ? RenderEmoji(glyph.index, halvings) : RenderLetter(glyph.index);
  return entry->second;
}

GlyphImage Fonts::RenderLetter(unsigned index) {
  const FT_GlyphSlot slot = m_Text.face->glyph;
  // Distances taken from the coverage picture are sound where contours overlap; those from the outline are not.
  if (FT_Load_Glyph(m_Text.face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.rows == 0 ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
    return {};
  Bitmap bitmap({slot->bitmap.width, slot->bitmap.rows});
  for (int y = 0; y < bitmap.size.y; ++y)
    for (int x = 0; x < bitmap.size.x; ++x)
      bitmap.At(x, y) = Bitmap::Pixel(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
  // The slot gives the top row's height above the baseline, so the picture's height is taken off
  // to reach its bottom.
  const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - bitmap.size.y);
  const Rect bounds{bottomLeft / Vec2(LetterPixels), (bottomLeft + Vec2(bitmap.size)) / Vec2(LetterPixels)};
  return {bounds, m_Atlas.Add(std::move(bitmap))};
}

GlyphImage Fonts::RenderEmoji(unsigned index, int halvings) {
  // FreeType reuses the face's glyph slot, so this reference shows the new glyph once the load
  // below is done.
  const FT_Bitmap& source = m_Emoji.face->glyph->bitmap;
  if (FT_Load_Glyph(m_Emoji.face.get(), index, FT_LOAD_COLOR) || source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap bitmap({source.width, source.rows});
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
      bitmap.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
  }
  // Measured before halving, so that a smaller picture still fills the same box.
  const Rect bounds = Rect::Around({EmojiSize / 2, CapHeight / 2}, Vec2(bitmap.size) * (EmojiSize / EmojiPixels));
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  return {bounds, m_Atlas.Add(std::move(bitmap))};
}

}  // namespace Vorn
