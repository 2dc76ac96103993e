#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/tween/Ease.h"

namespace Vorn {

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

/// The state behind a Tween handle: one animated value, or other timelines laid out in time.
struct Timeline {
  /// Shows the eased share of the way, which some curves take beyond 0 to 1.
  using Apply = std::function<void(float)>;
  /// Called when the animation really begins, so that it can read its starting value then.
  using Begin = std::function<Apply()>;
  struct Entry {
    double at;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsOver() const { return isKilled || !owner.IsAlive(); }
  /// Delay and loops included; an endless one counts a single loop.
  double TotalLength() const { return delay + length * std::max(loops, 1); }
  /// Moves to that many seconds after its start, forwards or backwards.
  void Seek(double seconds);
  void Kill();

  ObjectId owner;
  /// Read only while `owner` is alive.
  const Object* ownerObject = nullptr;
  std::string id;
  Begin begin;
  std::vector<Entry> entries;
  double length = 0, delay = 0, lastEntryAt = 0;
  Ease ease = Ease::OutQuad;
  /// Read with Ease::Custom.
  std::function<float(float)> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float timeScale = 1;
  bool isUnscaled = false, isPaused = false, isNested = false, isKilled = false, isComplete = false;
  Action onStart, onUpdate, onLoop, onComplete, onKill;
  double elapsed = 0;

 private:
  void Show(double secondsIntoLoop);
  float Eased(float t) const;
  void Rewind();

  Apply m_Apply;
  long m_Loop = 0;
  bool m_HasBegun = false, m_IsRewound = false;
};

}  // namespace Vorn
