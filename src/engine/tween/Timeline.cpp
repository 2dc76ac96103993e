/*
 * Plays a tween, or a group of them, by absolute time: Seek works out the loop, Show applies the
 * eased value and hands the time on to the entries, and Rewind restores the start. Callbacks run
 * in the middle of this and can end the timeline or add to it, so its state is checked again along
 * the way.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <ranges>

#include "engine/Time.h"
#include "engine/log/Log.h"

namespace Vorn {

void Timeline::Seek(double seconds) {
  if (IsOver()) return;
  // Callbacks may replace themselves, and one may end the owner before the next.
  const auto call = [this](const Action& callback) {
    if (callback && !IsOver()) LogExceptions(Action(callback));
  };
  const double time = seconds - delay + Time::Tolerance;
  if (time < 0) return Rewind();

  const bool isAtEnd = loops != Forever && time >= length * loops;
  if (isAtEnd && isComplete) return;
  m_IsRewound = false;
  // The start is read once, after the delay; a rewind does not read it again.
  if (!std::exchange(m_HasBegun, true)) {
    if (begin) m_Apply = begin();
    call(onStart);
  }

  // With a length of 2 and 3 loops, time 5 is in loop 2, and so is the end at 6, which division
  // alone would call 3.
  const long loop = isAtEnd ? loops - 1 : length > 0 ? static_cast<long>(time / length) : 0;
  const auto oriented = [this](long inLoop, double into) {
    return loopType == LoopType::Yoyo && inLoop % 2 ? length - into : into;
  };
  if (loop > m_Loop) {
    // Finishes the loop being left, so that a long step does not skip its last entries.
    Show(oriented(m_Loop, length));
    call(onLoop);
    if (loopType == LoopType::Restart)
      for (const Entry& entry : entries | std::views::reverse) entry.timeline->Rewind();
  }
  m_Loop = loop;

  const double lengthBefore = length;
  Show(oriented(loop, isAtEnd ? length : std::max(0.0, time - Time::Tolerance - loop * length)));
  call(onUpdate);
  // A callback may have appended more.
  isComplete = isAtEnd && length == lengthBefore;
  if (!isComplete) return;
  call(onLoop);
  call(onComplete);
}

float Timeline::Eased(float t) const {
  return ease == Ease::Custom && curve && t > 0 && t < 1 ? curve(t) : Evaluate(ease, t);
}

void Timeline::Show(double secondsIntoLoop) {
  if (m_Apply && !IsOver()) m_Apply(length > 0 ? Eased(static_cast<float>(secondsIntoLoop / length)) : 1);
  // Later entries go back first, so that of several on one property the earliest has the last
  // word.
  for (const Entry& entry : entries | std::views::reverse)
    if (entry.at > secondsIntoLoop + Time::Tolerance) entry.timeline->Rewind();
  for (std::size_t i = 0; i < entries.size() && !IsOver(); ++i) {
    // An index and a copy, as a callback during Seek can add to the entries and move them in
    // memory.
    const Entry entry = entries[i];
    if (entry.at <= secondsIntoLoop + Time::Tolerance) entry.timeline->Seek(secondsIntoLoop - entry.at);
  }
}

void Timeline::Rewind() {
  if (!m_HasBegun || IsOver() || std::exchange(m_IsRewound, true)) return;
  isComplete = false;
  m_Loop = 0;
  if (m_Apply) m_Apply(0);
  for (const Entry& entry : entries | std::views::reverse) entry.timeline->Rewind();
}

void Timeline::Kill() {
  // Set first, so that a callback which kills the timeline again returns at once.
  if (std::exchange(isKilled, true)) return;
  for (const Entry& entry : std::vector(entries)) entry.timeline->Kill();
  if (onKill && owner.IsAlive()) LogExceptions(onKill);
}

}  // namespace Vorn
