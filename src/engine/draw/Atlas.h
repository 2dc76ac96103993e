#pragma once
#include <utility>
#include <vector>

#include "engine/draw/Bitmap.h"

namespace Vorn {

/// The one texture behind all 2D drawing. Pictures are added as they are first needed, in rows.
class Atlas {
 public:
  static constexpr int Side = 2048;
  struct Upload {
    Vec2Int at;
    Bitmap bitmap;
  };

  /// Where the premultiplied picture now lies, in texture coordinates; an empty rectangle when there is no room.
  Rect Add(Bitmap bitmap);
  /// What the texture has not been given yet.
  std::vector<Upload> TakeUploads() { return std::exchange(m_Uploads, {}); }

  /// Between frames: a full atlas starts over, and whoever keeps its rectangles sees the generation change.
  void ClearIfFull();
  int Generation() const { return m_Generation; }

 private:
  struct Shelf {
    int y, height, used;
  };
  std::vector<Shelf> m_Shelves;
  std::vector<Upload> m_Uploads;
  int m_Generation = 1;
  bool m_IsFull = false;
};

}  // namespace Vorn
