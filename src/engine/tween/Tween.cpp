/*
 * A handle holds its timeline weakly, so each call here first locks it and does nothing once it is
 * gone. A sequence is itself a timeline, of length zero at first, that grows as parts are placed
 * in it. Its `lastEntryAt` remembers where the latest appended part starts, and Join places its
 * part there too.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Vorn {
namespace {
void Place(Timeline& sequence, double at, std::shared_ptr<Timeline> part) {
  part->isNested = true;
  // The total is read now, so a delay or loops set on the part later would not lengthen the
  // sequence. A part of 1 second with a delay of 0.5 and 2 loops, placed at 3, ends at 3 + 0.5 + 2
  // = 5.5.
  sequence.length = std::max(sequence.length, at + part->TotalLength());
  // In time order, so that a later part wins and reads its starting value after an earlier one has finished.
  const auto place = std::ranges::upper_bound(sequence.entries, at, {}, &Timeline::Entry::at);
  // A part goes behind those that start at the same time, so among equals the order of adding
  // holds.
  sequence.entries.insert(place, {at, std::move(part)});
}
}  // namespace

bool Tween::IsActive() const {
  const auto timeline = m_Timeline.lock();
  return timeline && !timeline->IsOver() && !timeline->isComplete;
}

void Tween::Kill(bool complete) const {
  const auto timeline = m_Timeline.lock();
  if (!timeline) return;
  // An endless timeline has no end to jump to, so it is killed where it stands.
  if (complete && timeline->loops != Forever) timeline->Seek(timeline->TotalLength());
  timeline->Kill();
}

Sequence::Sequence(const Object& owner) : Tween(Tweens::Custom(owner, 0, {})) {}

Sequence Sequence::Append(const Tween& tween) const {
  // After parts of 1 and 2 seconds, this moves the mark from 1 to 3.
  if (const auto self = m_Timeline.lock()) self->lastEntryAt = self->length;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto self = m_Timeline.lock();
  return self ? Insert(self->lastEntryAt, tween) : *this;
}

Sequence Sequence::Insert(double atSeconds, const Tween& tween) const {
  const auto self = m_Timeline.lock(), part = tween.m_Timeline.lock();
  if (self && part) Place(*self, atSeconds, part);
  return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
  // The mark takes the old length, so a tween joined next plays during the pause and not after it.
  if (const auto self = m_Timeline.lock()) self->lastEntryAt = std::exchange(self->length, self->length + seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  const auto self = m_Timeline.lock();
  return self ? InsertCallback(self->lastEntryAt = self->length, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(double atSeconds, Action callback) const {
  if (const auto self = m_Timeline.lock()) {
    auto part = std::make_shared<Timeline>();
    // This part never enters the list of playing timelines: the sequence's entry holds it. It
    // needs the owner all the same, since without a living one it would count as over.
    part->owner = self->owner;
    part->onComplete = std::move(callback);
    Place(*self, atSeconds, std::move(part));
  }
  return *this;
}

}  // namespace Vorn
