/*
 * Packs pictures into shelves, which are rows of one height, queues them for upload, and starts
 * over between frames once something did not fit.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>

namespace Vorn {

Rect Atlas::Add(Bitmap bitmap) {
  // A clear border keeps neighbours from bleeding in.
  Bitmap padded(bitmap.size + 2);
  for (int y = 0; y < bitmap.size.y; ++y) std::copy_n(&bitmap.At(0, y), bitmap.size.x, &padded.At(1, y + 1));

  // Rounded up to a multiple of 8, so that pictures of similar height share a shelf: 17 to 24 all
  // give 24.
  const int height = (padded.size.y + 7) / 8 * 8;
  auto shelf = std::ranges::find_if(
      m_Shelves, [&](const Shelf& s) { return s.height == height && s.used + padded.size.x <= Side; });
  if (shelf == m_Shelves.end()) {
    const int y = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (y + height > Side || padded.size.x > Side) {
      m_IsFull = true;
      return {};
    }
    shelf = m_Shelves.insert(shelf, {y, height, 0});
  }
  // Takes the old end of the shelf as the place and moves the end on in one step.
  const Vec2Int at(std::exchange(shelf->used, shelf->used + padded.size.x), shelf->y);
  m_Uploads.push_back({at, std::move(padded)});
  return {Vec2(at + 1) / Vec2(Side), Vec2(at + 1 + bitmap.size) / Vec2(Side)};
}

void Atlas::ClearIfFull() {
  if (!std::exchange(m_IsFull, false)) return;
  m_Shelves.clear();
  ++m_Generation;
}

}  // namespace Vorn
